#pragma once
// What the focus timer page writes: the countdown's digits and the texts of its notifications and
// message bar, in the language of `texts`.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include "i18n/catalogue.h"

namespace orvane::screens {

// Whole minutes with at least two digits, ":", then two digits of seconds: 25:00, 00:59, 100:00.
std::string formatCountdown(std::chrono::microseconds remaining);

// The five-minute warning: the first line is the notification's title, the second (possibly empty)
// its body.
struct TimerWarning {
  std::string first;
  std::string second;
};

// `minutesLeft` as minutesCeil gives it; `nextCourse` the course of the next session of the day.
TimerWarning timerWarning(const Catalogue& texts, const std::string& course, std::int64_t minutesLeft,
                          const std::optional<std::string>& nextCourse);

// The warning as the message bar shows it: the first line, and the second under it when there is one.
std::string warningMessage(const TimerWarning& warning);

// The notification at the end of the countdown.
std::string completionTitle(const Catalogue& texts);
std::string completionBody(const Catalogue& texts, const std::string& course);

}  // namespace orvane::screens
