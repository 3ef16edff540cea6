/*
 * Splits a minute count into hours and minutes for the scope's time format, and joins two such
 * times into a range.
 */
#include "ui/cards/format_minute.h"

#include "ui/app_scope.h"

namespace orvane::ui {

QString formatMinute(const AppScope& scope, std::int64_t minute) {
  const std::int64_t hours = minute / 60;
  // C++ keeps the sign in a remainder: -10 % 60 is -10, and adding 60 gives 50.
  const std::int64_t minutes = ((minute % 60) + 60) % 60;
  return scope.timeOfDay(static_cast<int>(hours), static_cast<int>(minutes));
}

QString formatMinuteRange(const AppScope& scope, std::int64_t startMinute, std::int64_t durationMinutes) {
  return formatMinute(scope, startMinute) + QStringLiteral(" – ") +
         formatMinute(scope, startMinute + durationMinutes);
}

}  // namespace orvane::ui
