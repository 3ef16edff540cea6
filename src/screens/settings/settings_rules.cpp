/*
 * Turns minutes into list positions, labels and a bar's fill, and keeps no state. Words and number
 * formats come from the LocalizedFormatting passed in, so calling again after a language change
 * gives the new texts. The availability label and the capacity text both go through hoursText, so
 * the same amount reads alike in both.
 */
#include "screens/settings/settings_rules.h"

#include <algorithm>

#include "i18n/catalogue.h"
#include "i18n/localized_formatting.h"
#include "i18n/placeholders.h"

namespace orvane::screens {

int optionIndex(std::span<const std::int64_t> options, std::int64_t value) {
  // In the session lengths 25 gives 3, while 20 is no option and gives 0. An empty list gives 0
  // too.
  const auto found = std::find(options.begin(), options.end(), value);
  return found == options.end() ? 0 : static_cast<int>(found - options.begin());
}

std::string hoursText(std::int64_t minutes, const LocalizedFormatting& formatting) {
  // Divided as doubles: 90 minutes make 1.5, where whole numbers would give 1.
  return formatting.number(static_cast<double>(minutes) / 60.0) + " h";
}

std::string availabilityText(std::int64_t minutes, const LocalizedFormatting& formatting) {
  if (minutes == 0) return std::string(formatting.texts().i18n("Off"));
  return hoursText(minutes, formatting);
}

CapacityCheck capacityCheck(std::int64_t available, std::int64_t demanded,
                            const LocalizedFormatting& formatting) {
  // With no demand the result keeps its defaults: `shown` is false and both texts are empty, so
  // callers look at `shown` first.
  if (demanded == 0) return {};
  const Catalogue& texts = formatting.texts();
  CapacityCheck check;
  check.shown = true;
  // An exact fit is not over: 300 demanded of 300 available fills the bar and still gets the text
  // about having room.
  check.over = available < demanded;
  // Zero is handled first to avoid dividing by it; any demand then fills the bar. Otherwise 240 of
  // 480 gives 0.5, and 600 of 480 gives 1.25, which is cut to 1.
  check.fill = available == 0
                   ? 1.0
                   : std::clamp(static_cast<double>(demanded) / static_cast<double>(available), 0.0, 1.0);
  check.title = texts.i18n("Weekly study capacity");
  const std::string_view text = check.over
                                    ? texts.i18n(
                                          "Your courses want {demand} of study a week but you have "
                                          "{available} available. The planner will "
                                          "fit the highest-priority courses first — add availability or "
                                          "lower some study targets so nothing "
                                          "gets dropped.")
                                    : texts.i18n(
                                          "Your courses want {demand} of study a week and you have "
                                          "{available} available. There's room to "
                                          "spread every session.");
  check.text = fillPlaceholder(fillPlaceholder(text, "demand", hoursText(demanded, formatting)), "available",
                               hoursText(available, formatting));
  return check;
}

// The time of day is dropped, so two backups made on one day are offered the same name.
std::string backupFileName(LocalDateTime moment) {
  // The stored date text starts with the day as YYYY-MM-DD.
  return "orvane-study-backup-" + toDateText(moment).substr(0, 10) + ".json";
}

}  // namespace orvane::screens
