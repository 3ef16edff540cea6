#pragma once
// The focus timer's countdown, apart from any view: the screen owns the one-second tick and this
// turns each tick into events. Nothing here reads the clock.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "models/course.h"
#include "models/study_session.h"

namespace orvane {

enum class StudyTimerEvent { fiveMinuteWarning, finished };

class StudyTimerController {
 public:
  // Warns at five minutes left only for a session longer than five minutes.
  explicit StudyTimerController(std::chrono::microseconds sessionLength);

  // Removes one second, however late the tick arrives. Each event comes at most once, the warning
  // before the end when both fall on one tick.
  std::vector<StudyTimerEvent> tick();

  // More time before the end. The warning comes again once the time left is down to five minutes again;
  // after the end there is nothing to extend.
  void extend(std::chrono::microseconds more);

  std::chrono::microseconds remaining() const { return remaining_; }
  // The time the ticks have counted down so far.
  std::chrono::microseconds focused() const { return focused_; }
  bool isFinished() const { return remaining_ == std::chrono::microseconds::zero(); }

 private:
  std::chrono::microseconds remaining_;
  std::chrono::microseconds focused_{};
  bool warnAtFiveMinutes_;
  bool warned_ = false;
  bool finishReported_ = false;
};

// Whole minutes of the duration's whole seconds, rounded up: 299 s give 5, 240 s give 4.
std::int64_t minutesCeil(std::chrono::microseconds duration);

// The name of the course of the first session of the day that starts when `session` ends or later;
// none when there is no such session or its course no longer exists.
std::optional<std::string> nextCourseNameAfter(std::span<const Course> courses, const StudySession& session,
                                               std::span<const StudySession> sessionsOfDay);

}  // namespace orvane
