/*
 * Builds the plan in one pass over the days, choosing greedily and never going back on a placed
 * session. generatePlan validates the input, builds the PlanState and hands each day to planDay,
 * which places due exam reviews first and then fills the remaining slots by score. Both phases
 * place through one DayPlanner, which books every session on the course's track, so a placement
 * changes the scores that follow it, on the same day and later.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/day_slots.h"
#include "engine/plan_scoring.h"
#include "engine/plan_state.h"
#include "engine/topic_choice.h"
#include "models/errors.h"

namespace orvane {
namespace {

// Taken off the score of the course that holds the day's latest session, so that another with a
// close score goes next: 2.0 becomes 1.25 and loses to 1.5.
constexpr double kRepeatPenalty = 0.75;

void validate(const PlanInput& input) {
  input.settings.validate();
  for (const Course& course : input.courses) course.validate();
  // 1440, the end of the day, is allowed and leaves today without a slot.
  if (input.earliestStartMinute < 0 || input.earliestStartMinute > 1440)
    throw ArgumentError("earliestStartMinute", "must be between 0 and 1440", input.earliestStartMinute);
}

StudySession makeSession(std::int64_t courseId, const Topic* topic, CalendarDay day, std::int64_t startMinute,
                         std::int64_t durationMinutes, SessionType type) {
  StudySession session;
  session.courseId = courseId;
  if (topic) session.topicId = topic->id;
  session.date = day;
  session.startMinute = startMinute;
  session.durationMinutes = durationMinutes;
  session.type = type;
  session.status = SessionStatus::planned;
  return session;
}

// An eligible course running on the day, with its exam urgency for that day.
struct ActiveCourse {
  PlanCourse* course;
  double urgency;
};

// One plan day: its slots, used strictly in order and passing over those a kept session holds, and the
// course of its latest session.
class DayPlanner {
 public:
  DayPlanner(CalendarDay day, DaySlots slots, std::int64_t sessionMinutes,
             const std::vector<TakenTime>& taken, std::vector<StudySession>& plan)
      : day_(day), slots_(slots), sessionMinutes_(sessionMinutes), taken_(taken), plan_(plan) {
    passTakenSlots();
  }

  CalendarDay day() const { return day_; }
  bool slotLeft() const { return nextSlot_ < slots_.count; }
  const CourseTrack* previous() const { return previous_; }

  // Needs a slot left. consume runs after pickTopic because it marks the chosen topic as reviewed
  // on this day, which the next pick then sees.
  void place(const PlanCourse& course, SessionType type) {
    CourseTrack& track = *course.track;
    const auto topic = pickTopic(track.topics, day_);
    plan_.push_back(makeSession(course.course->id, topic ? &track.topics[*topic] : nullptr, day_,
                                slots_.startOf(nextSlot_), sessionMinutes_, type));
    track.consume(day_, sessionMinutes_, topic);
    previous_ = &track;
    ++nextSlot_;
    passTakenSlots();
  }

 private:
  void passTakenSlots() {
    const auto overlaps = [this](const TakenTime& time) {
      const std::int64_t start = slots_.startOf(nextSlot_);
      // Touching is no overlap. With 50-minute sessions every 60 minutes from 540 and 590–620
      // taken, the slot at 540 stays, the one at 600 is passed over and 660 is next.
      return time.start < start + sessionMinutes_ && start < time.end;
    };
    while (slotLeft() && std::any_of(taken_.begin(), taken_.end(), overlaps)) ++nextSlot_;
  }

  CalendarDay day_;
  DaySlots slots_;
  std::int64_t sessionMinutes_;
  const std::vector<TakenTime>& taken_;
  std::vector<StudySession>& plan_;
  std::int64_t nextSlot_ = 0;
  const CourseTrack* previous_ = nullptr;
};

// One review per course with an exam review due today, whatever its need.
void runReviewPhase(DayPlanner& planner, const std::vector<ActiveCourse>& active, std::size_t dayIndex) {
  for (const ActiveCourse& entry : active) {
    if (!planner.slotLeft()) return;
    // A review also shrinks the course's need, so it counts toward the week's study time.
    if (entry.course->track->reviewDays[dayIndex]) planner.place(*entry.course, SessionType::review);
  }
}

// Fills the remaining slots, each with the best-scoring course that still needs time this week.
void runStudyPhase(DayPlanner& planner, const std::vector<ActiveCourse>& active) {
  const auto hasNeed = [](const ActiveCourse& entry) { return entry.course->track->need > 0; };
  // Each round uses up a slot, so the loop ends even while courses still need time.
  while (planner.slotLeft()) {
    const auto candidates = std::count_if(active.begin(), active.end(), hasNeed);
    if (candidates == 0) return;
    const ActiveCourse* winner = nullptr;
    double best = -std::numeric_limits<double>::infinity();
    for (const ActiveCourse& entry : active) {
      if (!hasNeed(entry)) continue;
      const CourseTrack& track = *entry.course->track;
      double score =
          studyScore(entry.course->creditShare, entry.urgency, neglect(track.lastStudied, planner.day()),
                     track.need, entry.course->weeklyTarget);
      // previous() is null at the start of a day, so the course that ended yesterday can open
      // today without a penalty.
      if (&track == planner.previous() && candidates >= 2) score -= kRepeatPenalty;
      // Only a strictly greater score wins, so a tie goes to the earlier course.
      if (score > best) {
        best = score;
        winner = &entry;
      }
    }
    planner.place(*winner->course, SessionType::study);
  }
}

std::vector<ActiveCourse> activeCoursesOn(PlanState& state, CalendarDay day) {
  std::vector<ActiveCourse> active;
  // Taken by reference, because the entry keeps a pointer to the course; a copy would leave it
  // dangling.
  for (PlanCourse& course : state.courses())
    if (course.course->isActiveOn(day))
      active.push_back({&course, examUrgency(course.track->examDates, day)});
  return active;
}

void planDay(PlanState& state, const PlanInput& input, CalendarDay day, std::vector<StudySession>& plan) {
  const std::int64_t available = input.availability.minutesOn(day);
  if (available < input.settings.sessionMinutes) return;
  const std::vector<ActiveCourse> active = activeCoursesOn(state, day);
  if (active.empty()) return;
  const std::int64_t firstStart =
      firstStartMinute(input.settings, day == input.today, input.earliestStartMinute);
  DayPlanner planner(day, daySlots(input.settings, available, firstStart), input.settings.sessionMinutes,
                     state.takenOn(day), plan);
  // Reviews go first, so that study sessions cannot use up the slots they need.
  runReviewPhase(planner, active, state.dayIndexOf(day));
  runStudyPhase(planner, active);
}

}  // namespace

bool keptByPlanning(const StudySession& session, CalendarDay firstDay) {
  return session.placedByHand && session.status == SessionStatus::planned && session.date >= firstDay;
}

std::vector<StudySession> generatePlan(const PlanInput& input) {
  validate(input);
  PlanState state(input);
  std::vector<StudySession> plan;
  if (state.courses().empty()) return plan;
  for (CalendarDay day = input.today; day <= state.horizonEnd(); day += std::chrono::days{1}) {
    // The need starts afresh each Monday, so time not placed in one week does not carry over. A
    // plan that starts midweek recomputes on its first day too, or every need would still be zero.
    if (day == input.today || weekdayOf(day) == 1) state.recomputeNeed(day);
    planDay(state, input, day, plan);
  }
  return plan;
}

}  // namespace orvane
