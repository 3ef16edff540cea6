/*
 * Builds the timer's texts from plain values and the catalogue, holding no state. timerWarning()
 * makes a pair of lines that can go to a notification as they are or through warningMessage() to
 * become one text.
 */
#include "screens/timer/timer_rules.h"

#include "i18n/catalogue.h"
#include "i18n/placeholders.h"

namespace orvane::screens {

// Cuts off fractions, so 59.9 seconds read 00:59. Minutes are not split into hours: 6000 seconds
// give 100:00. Expects a time of zero or more.
std::string formatCountdown(std::chrono::microseconds remaining) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
  const auto twoDigits = [](std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

TimerWarning timerWarning(const Catalogue& texts, const std::string& course, std::int64_t minutesLeft,
                          const std::optional<std::string>& nextCourse) {
  const std::string m = std::to_string(minutesLeft);
  // With no next session the course name is left out too, and the empty second line tells
  // warningMessage() to add no line break.
  if (!nextCourse) return {fillPlaceholder(texts.i18n("{m} min left"), "m", m), {}};
  return {fillPlaceholders(texts.i18n("{course} — {m} min left"), {{"m", m}, {"course", course}}),
          fillPlaceholder(texts.i18n("Next up: {next}"), "next", *nextCourse)};
}

std::string warningMessage(const TimerWarning& warning) {
  return warning.second.empty() ? warning.first : warning.first + '\n' + warning.second;
}

std::string completionTitle(const Catalogue& texts) {
  return std::string(texts.i18n("Session complete"));
}

std::string completionBody(const Catalogue& texts, const std::string& course) {
  return fillPlaceholder(texts.i18n("{course} — log your recall"), "course", course);
}

}  // namespace orvane::screens
