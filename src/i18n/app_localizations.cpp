/*
 * Builds whole messages from catalogue texts: counts go through i18np, which picks the plural form
 * and fills in the number, and other values through fillPlaceholder. Longer messages are joined
 * from pieces translated separately, some added only when they apply. Nothing is kept between
 * calls; the language is that of the catalogue passed in.
 */
#include "i18n/app_localizations.h"

#include "i18n/placeholders.h"

namespace orvane {

std::string courseCount(const Catalogue& texts, std::int64_t courses) {
  return texts.i18np("1 course", "{n} courses", courses);
}

std::string sessionCount(const Catalogue& texts, std::int64_t sessions) {
  return texts.i18np("1 session", "{n} sessions", sessions);
}

std::string minutesText(std::int64_t minutes, const Catalogue& texts) {
  return fillPlaceholder(texts.i18n("{minutes} min"), "minutes", std::to_string(minutes));
}

// In English, count 3 and kept 1 give "Planned 3 study sessions. Kept 1 session you placed. Check
// the Calendar tab!"; with kept 0 the middle sentence is left out.
std::string plannedStudySessions(const Catalogue& texts, std::int64_t count, std::int64_t kept) {
  std::string sentence = texts.i18np("Planned 1 study session.", "Planned {n} study sessions.", count);
  // The space before an added sentence is part of its source text, so a translation has to carry
  // it too.
  if (kept > 0)
    sentence += texts.i18np(" Kept 1 session you placed.", " Kept {n} sessions you placed.", kept);
  return sentence + std::string(texts.i18n(" Check the Calendar tab!"));
}

std::string backToPlanned(const Catalogue& texts, bool topicKept) {
  std::string message(texts.i18n("Back to planned."));
  if (topicKept) message += texts.i18n(" Its topic keeps the reviews made since.");
  return message;
}

std::string thisWillReplaceAllCurrentDataOn(const Catalogue& texts, std::int64_t courses,
                                            std::int64_t sessions) {
  const std::string_view sentence = texts.i18n(
      "This will replace all current data on this device with {courses}, {sessions}, and the "
      "settings stored in the selected backup.");
  // Each count gets its own plural form before it goes in: 1 and 12 read "1 course, 12 sessions".
  return fillPlaceholder(fillPlaceholder(sentence, "courses", courseCount(texts, courses)), "sessions",
                         sessionCount(texts, sessions));
}

std::string couldNotGenerateThePlanBecause(const Catalogue& texts, std::string_view error) {
  return fillPlaceholder(texts.i18n("Could not generate the plan: {error}"), "error", error);
}

}  // namespace orvane
