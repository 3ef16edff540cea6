#include "screens/timer/timer_rules.h"

#include "i18n/catalogue.h"
#include "i18n/placeholders.h"
#include "platform/utf8.h"

namespace orvane::screens {
namespace {

QString localized(std::string_view source,
                  std::initializer_list<std::pair<std::string_view, std::string>> values) {
  std::string text(source);
  // Numbers before names, so that a course named "{m}" stays as typed.
  for (const auto& [name, value] : values) text = fillPlaceholder(text, name, value);
  return fromUtf8(text);
}

}  // namespace

QString formatCountdown(std::chrono::microseconds remaining) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
  return QStringLiteral("%1:%2")
      .arg(seconds / 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

TimerWarning timerWarning(const Catalogue& texts, const std::string& course, std::int64_t minutesLeft,
                          const std::optional<std::string>& nextCourse) {
  const std::string m = std::to_string(minutesLeft);
  if (!nextCourse) return {localized(texts.i18n("{m} min left"), {{"m", m}}), {}};
  return {localized(texts.i18n("{course} — {m} min left"), {{"m", m}, {"course", course}}),
          localized(texts.i18n("Next up: {next}"), {{"next", *nextCourse}})};
}

QString warningMessage(const TimerWarning& warning) {
  return warning.second.isEmpty() ? warning.first : warning.first + QLatin1Char('\n') + warning.second;
}

QString completionTitle(const Catalogue& texts) {
  return localized(texts.i18n("Session complete"), {});
}

QString completionBody(const Catalogue& texts, const std::string& course) {
  return localized(texts.i18n("{course} — log your recall"), {{"course", course}});
}

}  // namespace orvane::screens
