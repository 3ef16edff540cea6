#pragma once
// What the progress pictures and the exam outlooks are drawn from, derived from the state's current
// lists and clock at every call, like the other progress figures. Each is one pass over the sessions.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/exam_outlook.h"
#include "models/calendar.h"

namespace orvane {

class AppState;

// The outlook of every exam ahead (today included), nearest first.
std::vector<ExamOutlook> examOutlooks(const AppState& state);
// The outlook of one exam; none when it is past or its course is gone.
std::optional<ExamOutlook> examOutlookFor(const AppState& state, const Exam& exam);

// Minutes done on each day of the term, Monday to Sunday weeks: the first day is the Monday on or
// before the first course's start, the last the Sunday on or after the last course's end (today's week
// at least), at most a year of weeks ending there. Without courses, the last twelve weeks.
struct StudyHeatmap {
  CalendarDay firstDay;               // a Monday
  std::vector<std::int64_t> minutes;  // one per day from firstDay, whole weeks
  CalendarDay today;
  std::int64_t streak = 0;  // the days of the streak end today, or yesterday when today has nothing yet
  std::optional<CalendarDay> streakEnd;
  std::int64_t weeks() const { return static_cast<std::int64_t>(minutes.size()) / 7; }
};
StudyHeatmap studyHeatmap(const AppState& state);

inline constexpr std::size_t kProgressWeeks = 8;

// Minutes done per week for each course running in the last eight weeks (this one included), beside
// its weekly target.
struct CourseWeeks {
  std::int64_t courseId = 0;
  std::string name;
  std::int64_t colorIndex = 0;
  std::int64_t targetMinutes = 0;
  std::array<std::int64_t, kProgressWeeks> doneMinutes{};
};
struct WeeklyCourseMinutes {
  std::array<CalendarDay, kProgressWeeks> mondays{};  // oldest first
  std::vector<CourseWeeks> courses;                   // in the state's order
};
WeeklyCourseMinutes weeklyCourseMinutes(const AppState& state);

// Recall week by week over the same eight weeks: the average rating of the sessions done in the week,
// and how many of today's topics sat in each review box at its end. Past weeks replay the ratings from
// box 1; this week shows the boxes as they are.
struct RecallWeek {
  CalendarDay monday;
  std::optional<double> averageRating;
  std::int64_t ratedSessions = 0;
  std::array<std::int64_t, 4> topicsInBox{};  // boxes 1 to 4
};
std::vector<RecallWeek> recallByWeek(const AppState& state);

// Today and the 13 days after it: the minutes of planned sessions, and the reviews that fall due (the
// topics reviewed before, each on its due day; those overdue count today).
struct ComingDay {
  CalendarDay day;
  std::int64_t plannedMinutes = 0;
  std::int64_t reviewsDue = 0;
};
inline constexpr std::size_t kComingDays = 14;
std::vector<ComingDay> comingDays(const AppState& state);

}  // namespace orvane
