/*
 * Counts a study session down by calls instead of reading a clock, and names the course that comes
 * next. Each tick stands for one second; the flags warned_ and finishReported_ keep an event from
 * being repeated, and extend can arm the warning again.
 */
#include "engine/study_timer.h"

#include <algorithm>

namespace orvane {
namespace {

using namespace std::chrono;

constexpr minutes kWarningLead{5};

}  // namespace

// A session of five minutes or less gets no warning, unless extend takes it above five.
StudyTimerController::StudyTimerController(microseconds sessionLength)
    : remaining_(std::max(sessionLength, microseconds::zero())),
      warnAtFiveMinutes_(sessionLength > kWarningLead) {}

std::vector<StudyTimerEvent> StudyTimerController::tick() {
  std::vector<StudyTimerEvent> events;
  if (remaining_ > microseconds::zero()) {
    // The last step may be shorter: 0.4 seconds left add 0.4 to focused_, not 1.
    const microseconds counted = std::min<microseconds>(remaining_, seconds{1});
    remaining_ -= counted;
    focused_ += counted;
  }
  if (!warned_ && warnAtFiveMinutes_ && remaining_ <= kWarningLead) {
    warned_ = true;
    events.push_back(StudyTimerEvent::fiveMinuteWarning);
  }
  if (!finishReported_ && isFinished()) {
    finishReported_ = true;
    events.push_back(StudyTimerEvent::finished);
  }
  return events;
}

void StudyTimerController::extend(microseconds more) {
  if (finishReported_ || more <= microseconds::zero()) return;
  remaining_ += more;
  // From 4 minutes left, 2 more give 6 and a new warning at 5; 1 more gives 5 and does not arm it.
  if (remaining_ > kWarningLead) {
    warnAtFiveMinutes_ = true;
    warned_ = false;
  }
}

// A fraction of a second is dropped first: 61 seconds give 2 minutes, but 60.9 give 1.
std::int64_t minutesCeil(microseconds duration) {
  const std::int64_t wholeSeconds = duration_cast<seconds>(duration).count();
  // Integer division truncates toward zero, which rounds a negative quotient up already.
  return wholeSeconds / 60 + (wholeSeconds % 60 > 0 ? 1 : 0);
}

std::optional<std::string> nextCourseNameAfter(std::span<const Course> courses, const StudySession& session,
                                               std::span<const StudySession> sessionsOfDay) {
  const std::int64_t end = session.startMinute + session.durationMinutes;
  const StudySession* next = nullptr;
  for (const StudySession& other : sessionsOfDay) {
    if (other.id == session.id || other.startMinute < end) continue;
    // Strictly earlier only: of equal starts the first listed is next, as a stable sort would give.
    if (!next || other.startMinute < next->startMinute) next = &other;
  }
  if (!next) return std::nullopt;
  const auto course = std::find_if(courses.begin(), courses.end(),
                                   [&](const Course& candidate) { return candidate.id == next->courseId; });
  // When the next session's course is not in the list, there is no name; later sessions are not
  // tried.
  if (course == courses.end()) return std::nullopt;
  return course->name;
}

}  // namespace orvane
