// The figures and lists that screens and reminders derive from the state. Nothing here is cached:
// each one is a linear pass over the current lists at the moment it is read.

#include <algorithm>
#include <unordered_set>

#include "state/app_state.h"

namespace orvane {
namespace {

// Both limits keep the earliest entries: upcomingPlanned stops once it has this many,
// upcomingTaskReminders sorts first and then cuts.
constexpr std::size_t kUpcomingPlannedLimit = 32;
constexpr std::size_t kUpcomingTaskReminderLimit = 16;
// Box 3 itself does not count as mastered; box 4 does.
constexpr std::int64_t kMasteredAfterBox = 3;

bool isDone(const StudySession& s) {
  return s.status == SessionStatus::done;
}
bool isPlanned(const StudySession& s) {
  return s.status == SessionStatus::planned;
}

// Totals over the sessions dated from `first` to `last`, both included.
MinuteTotals totalsBetween(const std::vector<StudySession>& sessions, CalendarDay first, CalendarDay last) {
  MinuteTotals totals;
  for (const StudySession& s : sessions) {
    if (s.date < first || s.date > last) continue;
    totals.totalMinutes += s.durationMinutes;
    // Done minutes are a part of the total, which also takes in planned and skipped sessions. With
    // 60 done, 30 planned and 30 skipped, the total is 120 and the done part 60.
    if (isDone(s)) totals.doneMinutes += s.durationMinutes;
  }
  return totals;
}

// Averages over done sessions that have a value; the others count neither in the sum nor in the
// divisor. Ratings of 4 and 5 plus one unrated session give 4.5. With no value at all the result
// is absent, which also avoids dividing by zero.
std::optional<double> averageOver(const std::vector<StudySession>& sessions,
                                  std::optional<std::int64_t> (*valueOf)(const StudySession&)) {
  std::int64_t sum = 0;
  std::int64_t count = 0;
  for (const StudySession& s : sessions) {
    if (!isDone(s)) continue;
    if (const auto value = valueOf(s)) {
      sum += *value;
      ++count;
    }
  }
  if (count == 0) return std::nullopt;
  return static_cast<double>(sum) / static_cast<double>(count);
}

}  // namespace

// Collects the days with a done session as day numbers, then counts backwards until a day is
// missing. Done on the 8th, 9th and 10th with today the 11th gives 3; a session done today makes
// it 4. If both today and yesterday are empty, the result is 0.
std::int64_t AppState::streak() const {
  std::unordered_set<std::int64_t> doneDays;
  for (const StudySession& s : *sessions_)
    if (isDone(s)) doneDays.insert(s.date.time_since_epoch().count());
  const CalendarDay start = today();
  // A day with nothing done yet does not break the streak.
  std::int64_t day = start.time_since_epoch().count();
  if (!doneDays.contains(day)) --day;
  std::int64_t count = 0;
  while (doneDays.contains(day - count)) ++count;
  return count;
}

MinuteTotals AppState::todayProgress() const {
  const CalendarDay day = today();
  return totalsBetween(*sessions_, day, day);
}

MinuteTotals AppState::weekProgress(std::optional<LocalDateTime> day) const {
  // Without a given day the current week is used. The range is inclusive, so six days after Monday
  // ends it on Sunday.
  const CalendarDay monday = mondayOf(day ? *day : now());
  return totalsBetween(*sessions_, monday, monday + std::chrono::days{6});
}

// Index 0 is six days ago and index 6 is today. Days without a done session stay at 0.
std::array<std::int64_t, 7> AppState::doneMinutesLastDays() const {
  const CalendarDay first = today() - std::chrono::days{6};
  std::array<std::int64_t, 7> minutes{};
  for (const StudySession& s : *sessions_) {
    // Negative for older sessions and 7 or more for future ones. The check below must come before
    // the cast, as a negative index would turn into a huge one.
    const auto index = (s.date - first).count();
    if (isDone(s) && index >= 0 && index < 7) minutes[static_cast<std::size_t>(index)] += s.durationMinutes;
  }
  return minutes;
}

std::optional<double> AppState::averageRecall() const {
  return averageOver(*sessions_, [](const StudySession& s) { return s.selfAssessment; });
}

// Each done session has a duration, so unlike the recall average this one leaves none of them out.
std::optional<double> AppState::averageFocusMinutes() const {
  return averageOver(*sessions_, [](const StudySession& s) { return std::optional(s.durationMinutes); });
}

std::int64_t AppState::masteredTopicCount() const {
  return std::count_if(topics_->begin(), topics_->end(),
                       [](const Topic& t) { return t.box > kMasteredAfterBox; });
}

// The first match is the earliest because sessions_ is kept sorted by date and start. A 60-minute
// session starting at minute 600 is returned up to minute 659 and passed over from 660 on.
std::optional<StudySession> AppState::upNext() const {
  const LocalDateTime current = now();
  const CalendarDay day = dateOnly(current);
  const std::int64_t minute = minuteOfDay(current);
  // A session still running at this minute is up next; one that has ended is not.
  for (const StudySession& s : *sessions_)
    if (isPlanned(s) && (s.date > day || (s.date == day && minute < s.startMinute + s.durationMinutes)))
      return s;
  return std::nullopt;
}

std::vector<Exam> AppState::upcomingExams() const {
  const CalendarDay day = today();
  std::vector<Exam> result;
  // An exam held today still counts as upcoming, and the date order of exams_ carries over.
  std::copy_if(exams_->begin(), exams_->end(), std::back_inserter(result),
               [&](const Exam& e) { return e.date >= day; });
  return result;
}

// exams_ is sorted by date, so the first match is the course's nearest exam, today's included.
std::optional<Exam> AppState::nextExamFor(std::int64_t courseId) const {
  const CalendarDay day = today();
  for (const Exam& e : *exams_)
    if (e.courseId == courseId && e.date >= day) return e;
  return std::nullopt;
}

// Looks at the end date alone: a course counts through its last day, and also before it has begun.
std::int64_t AppState::weeklyStudyDemandMinutes() const {
  const CalendarDay day = today();
  std::int64_t minutes = 0;
  for (const Course& c : *courses_)
    if (c.endDate >= day) minutes += c.weeklyStudyMinutes();
  return minutes;
}

std::vector<StudySession> AppState::sessionsOn(LocalDateTime day) const {
  const CalendarDay date = dateOnly(day);
  std::vector<StudySession> result;
  std::copy_if(sessions_->begin(), sessions_->end(), std::back_inserter(result),
               [&](const StudySession& s) { return s.date == date; });
  std::sort(result.begin(), result.end(), list_edits::byStartMinute);
  return result;
}

std::vector<ClassMeeting> AppState::meetingsOn(LocalDateTime day) const {
  std::vector<ClassMeeting> result;
  for (const ClassMeeting& m : *classMeetings_) {
    // A meeting needs its course to tell whether it takes place on that day, so one whose course
    // is not found is left out.
    const auto course = courseById(m.courseId);
    if (course && m.occursOn(*course, day)) result.push_back(m);
  }
  std::sort(result.begin(), result.end(), list_edits::byStartMinute);
  return result;
}

std::vector<ClassMeeting> AppState::classMeetingsFor(std::int64_t courseId) const {
  std::vector<ClassMeeting> result;
  std::copy_if(classMeetings_->begin(), classMeetings_->end(), std::back_inserter(result),
               [&](const ClassMeeting& m) { return m.courseId == courseId; });
  std::sort(result.begin(), result.end(), list_edits::byWeekdayThenStart);
  return result;
}

// Returns a copy, which stays valid after an operation swaps courses_ for a new list.
std::optional<Course> AppState::courseById(std::int64_t id) const {
  const auto it =
      std::find_if(courses_->begin(), courses_->end(), [&](const Course& c) { return c.id == id; });
  if (it == courses_->end()) return std::nullopt;
  return *it;
}

// An unknown id gives nullopt, so callers can tell a missing course from one without meetings,
// exams or topics. Exams and topics keep the order of the state's lists.
std::optional<CourseRecords> AppState::courseRecords(std::int64_t id) const {
  const std::optional<Course> course = courseById(id);
  if (!course) return std::nullopt;
  CourseRecords records{*course, classMeetingsFor(id), {}, {}};
  for (const Exam& exam : *exams_)
    if (exam.courseId == id) records.exams.push_back(exam);
  for (const Topic& topic : *topics_)
    if (topic.courseId == id) records.topics.push_back(topic);
  return records;
}

std::vector<StudySession> AppState::upcomingPlanned() const {
  const LocalDateTime current = now();
  const CalendarDay day = dateOnly(current);
  const std::int64_t minute = minuteOfDay(current);
  std::vector<StudySession> result;
  for (const StudySession& s : *sessions_) {
    // Stopping early is correct only because sessions_ is sorted: what has been collected so far
    // is the earliest.
    if (result.size() == kUpcomingPlannedLimit) break;
    // Stricter than upNext: the start must still lie ahead. At minute 600 a session starting at
    // 600 is left out here, while upNext returns it.
    if (isPlanned(s) && (s.date > day || (s.date == day && s.startMinute > minute))) result.push_back(s);
  }
  return result;
}

std::vector<PlannerTask> AppState::upcomingTaskReminders() const {
  const LocalDateTime current = now();
  std::vector<PlannerTask> result;
  std::copy_if(tasks_->begin(), tasks_->end(), std::back_inserter(result), [&](const PlannerTask& t) {
    return !t.completedAt && t.reminderAt() && *t.reminderAt() > current;
  });
  // tasks_ is ordered by due time, which need not be the order of the reminders, so the sort has
  // to come before the cut. The filter above let through only tasks with a reminder, so both sides
  // can be dereferenced.
  std::sort(result.begin(), result.end(),
            [](const PlannerTask& a, const PlannerTask& b) { return *a.reminderAt() < *b.reminderAt(); });
  if (result.size() > kUpcomingTaskReminderLimit) result.resize(kUpcomingTaskReminderLimit);
  return result;
}

}  // namespace orvane
