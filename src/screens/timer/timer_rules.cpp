/*
 * Turns a remaining time into digits and composes the timer's texts in one of two languages. The
 * texts are picked and filled as UTF-8 std::string and become QString only at the end, in
 * fromUtf8. warningMessage joins the two lines that timerWarning made, and nothing is kept between
 * calls.
 */
#include "screens/timer/timer_rules.h"

#include "i18n/language.h"
#include "i18n/placeholders.h"

namespace orvane::screens {
namespace {

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// `values` are filled in list order, each pass working on the result of the one before, so the
// order given by the caller matters.
QString localized(std::string_view languageCode, std::string_view english, std::string_view spanish,
                  std::initializer_list<std::pair<std::string_view, std::string>> values) {
  std::string text(pick(languageCode, english, spanish));
  // Numbers before names, so that a course named "{m}" stays as typed.
  for (const auto& [name, value] : values) text = fillPlaceholder(text, name, value);
  return fromUtf8(text);
}

}  // namespace

QString formatCountdown(std::chrono::microseconds remaining) {
  // The cast drops the fraction: 59.9 seconds left shows as 00:59, and 00:00 appears once less
  // than a second remains.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
  return QStringLiteral("%1:%2")
      .arg(seconds / 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

TimerWarning timerWarning(std::string_view languageCode, const std::string& course, std::int64_t minutesLeft,
                          const std::optional<std::string>& nextCourse) {
  const std::string m = std::to_string(minutesLeft);
  // The empty second line is what makes warningMessage leave out the line break; 5 minutes give
  // just "5 min left".
  if (!nextCourse) return {localized(languageCode, "{m} min left", "Quedan {m} min", {{"m", m}}), {}};
  return {localized(languageCode, "{course} — {m} min left", "{course}: quedan {m} min",
                    {{"m", m}, {"course", course}}),
          localized(languageCode, "Next up: {next}", "A continuación: {next}", {{"next", *nextCourse}})};
}

QString warningMessage(const TimerWarning& warning) {
  return warning.second.isEmpty() ? warning.first : warning.first + QLatin1Char('\n') + warning.second;
}

QString completionTitle(std::string_view languageCode) {
  return localized(languageCode, "Session complete", "Sesión completada", {});
}

QString completionBody(std::string_view languageCode, const std::string& course) {
  return localized(languageCode, "{course} — log your recall", "{course}: registra cuánto has recordado",
                   {{"course", course}});
}

}  // namespace orvane::screens
