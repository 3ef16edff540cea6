#pragma once
// A minute of the day as the app writes times of day.

#include <QString>
#include <cstdint>

namespace orvane {
class AppScope;
}

namespace orvane::ui {

// Hours are the whole hours of `minute`, minutes its remainder (never negative); written in the
// language's time-of-day form.
QString formatMinute(const AppScope& scope, std::int64_t minute);

// "start – end" of an entry that starts at `startMinute` and lasts `durationMinutes`.
QString formatMinuteRange(const AppScope& scope, std::int64_t startMinute, std::int64_t durationMinutes);

}  // namespace orvane::ui
