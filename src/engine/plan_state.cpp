/*
 * Prepares the records a plan run works on. The constructor sets the horizon, builds one track per
 * course id and fills the tracks from topics, exams, done sessions and kept sessions. During the
 * run, recomputeNeed sets the minutes each course still needs in a week, and consume books placed
 * sessions against them.
 */
#include "engine/plan_state.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvane {
namespace {

using std::chrono::days;

constexpr std::int64_t kPlanDays = 56;
constexpr double kMaxNeed = 2147483648.0;  // 2^31
constexpr double kMinTotalCredits = 1;
constexpr double kMaxTotalCredits = 1'000'000'000;
constexpr std::array<int, 4> kReviewLeadDays{14, 7, 3, 1};

}  // namespace

// `topic` is an index into topics, not an id. doneMinutes stays unchanged, so calling
// recomputeNeed again within the same week would bring back the minutes booked here.
void CourseTrack::consume(CalendarDay day, std::int64_t sessionMinutes, std::optional<std::size_t> topic) {
  need = std::max(need - sessionMinutes, std::int64_t{0});
  lastStudied = day;
  if (topic) topics[*topic] = topics[*topic].withLastReviewedAt(day);
}

// horizonEnd_ starts on the day before today, so without an eligible course the range of plan days
// is empty.
PlanState::PlanState(const PlanInput& input)
    : today_(input.today), firstMonday_(mondayOf(input.today)), horizonEnd_(input.today - days{1}) {
  std::vector<const Course*> eligible;
  for (const Course& course : input.courses)
    if (course.endDate >= today_) eligible.push_back(&course);
  if (eligible.empty()) return;

  CalendarDay latestEnd = eligible.front()->endDate;
  for (const Course* course : eligible) latestEnd = std::max(latestEnd, course->endDate);
  horizonEnd_ = std::min(latestEnd, today_ + days{kPlanDays - 1});

  // addCourses must come first: it creates the tracks the other steps look up and sizes taken_,
  // which addKeptSessions indexes by day.
  addCourses(eligible);
  addTopics(input);
  addExams(input);
  addDoneHistory(input);
  addKeptSessions(input);
}

void PlanState::recomputeNeed(CalendarDay day) {
  const auto week = static_cast<std::size_t>((day - firstMonday_).count() / 7);
  for (const PlanCourse& course : courses_) {
    const double need = course.weeklyMinutes - course.track->doneMinutes[week];
    // Clamped before the cast, since a real beyond the 64-bit range has no defined integer value.
    // With 180 weekly minutes, 60 done leaves 120, and 240 done leaves 0.
    course.track->need = static_cast<std::int64_t>(std::clamp(need, 0.0, kMaxNeed));
  }
}

void PlanState::addCourses(const std::vector<const Course*>& eligible) {
  double totalCredits = 0;
  for (const Course* course : eligible) totalCredits += course->credits;
  // At least 1, so that courses with no credits at all do not divide by zero.
  totalCredits = std::clamp(totalCredits, kMinTotalCredits, kMaxTotalCredits);

  const auto dayCount = dayIndexOf(horizonEnd_) + 1;
  const auto weekCount = static_cast<std::size_t>((horizonEnd_ - firstMonday_).count() / 7 + 1);
  for (const Course* course : eligible) {
    // A repeated id keeps its first track, which every course entry with that id then shares.
    if (!trackIndex_.try_emplace(course->id, tracks_.size()).second) continue;
    CourseTrack& track = tracks_.emplace_back();
    track.reviewDays.resize(dayCount);
    track.doneMinutes.resize(weekCount);
  }
  taken_.resize(dayCount);
  // Courses point into the tracks only now that the track list is complete.
  for (const Course* course : eligible) {
    // Course::weeklyStudyMinutes in real arithmetic: hours restored from a backup are unbounded.
    const double weeklyMinutes = std::round(course->weeklyStudyHours * 60);
    courses_.push_back(PlanCourse{course, trackOf(course->id), course->credits / totalCredits, weeklyMinutes,
                                  std::clamp(weeklyMinutes, 1.0, kMaxNeed)});
  }
}

void PlanState::addTopics(const PlanInput& input) {
  for (const Topic& topic : input.topics)
    if (CourseTrack* track = trackOf(topic.courseId)) track->topics.push_back(topic);
}

void PlanState::addExams(const PlanInput& input) {
  for (const Exam& exam : input.exams) {
    CourseTrack* track = trackOf(exam.courseId);
    if (!track || exam.date < today_) continue;
    track->examDates.push_back(exam.date);
    for (const int lead : kReviewLeadDays) {
      const CalendarDay reviewDay = exam.date - days{lead};
      // An exam 10 days ahead marks day indexes 3, 7 and 9; its 14-day lead falls before today.
      if (reviewDay >= today_ && reviewDay <= horizonEnd_) track->reviewDays[dayIndexOf(reviewDay)] = true;
    }
  }
  for (CourseTrack& track : tracks_) std::sort(track.examDates.begin(), track.examDates.end());
}

void PlanState::addDoneHistory(const PlanInput& input) {
  for (const StudySession& session : input.sessions) {
    CourseTrack* track = trackOf(session.courseId);
    if (!track || session.status != SessionStatus::done) continue;
    if (!track->lastStudied || session.date > *track->lastStudied) track->lastStudied = session.date;
    countInWeek(*track, session);
  }
}

void PlanState::addKeptSessions(const PlanInput& input) {
  for (const StudySession& session : input.sessions) {
    if (!keptByPlanning(session, today_) || session.date > horizonEnd_) continue;
    // The time is held even when the session's course has no track.
    taken_[dayIndexOf(session.date)].push_back(
        {session.startMinute, session.startMinute + session.durationMinutes});
    if (CourseTrack* track = trackOf(session.courseId)) countInWeek(*track, session);
  }
}

void PlanState::countInWeek(CourseTrack& track, const StudySession& session) {
  const auto week = (session.date - firstMonday_).count() / 7;
  // The date needs its own check because division truncates toward zero: three days before
  // firstMonday_ gives -3 / 7 = 0, which would pass for the first week.
  if (session.date < firstMonday_ || week >= static_cast<std::int64_t>(track.doneMinutes.size())) return;
  track.doneMinutes[static_cast<std::size_t>(week)] += static_cast<double>(session.durationMinutes);
}

CourseTrack* PlanState::trackOf(std::int64_t courseId) {
  const auto found = trackIndex_.find(courseId);
  return found == trackIndex_.end() ? nullptr : &tracks_[found->second];
}

}  // namespace orvane
