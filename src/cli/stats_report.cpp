/*
 * Turns the state's progress figures into one Json object. statsReport asks AppState for each
 * figure and passes many of the answers through small converters: lists of records become ids,
 * optionals become a value or null, and minute totals become small objects. The progress pictures
 * come from free functions over the same state, each with a converter that spells out its fields.
 * The state is read through a const reference, and nothing is kept here between calls.
 */
#include "cli/stats_report.h"

#include "state/app_state.h"
#include "state/progress_pictures.h"

namespace orvane::cli {
namespace {

template <typename Record>
Json ids(const std::vector<Record>& records) {
  // Starts from an explicit array, so no records give [] and not null, which a default Json would
  // be.
  Json list = Json::array();
  for (const Record& record : records) list.push_back(record.id);
  return list;
}

template <typename Record>
Json idOrNull(const std::optional<Record>& record) {
  // Both arms are wrapped in Json because the conditional needs one common type, and an integer id
  // and nullptr have none.
  return record ? Json(record->id) : Json(nullptr);
}

template <typename Value>
Json valueOrNull(const std::optional<Value>& value) {
  return value ? Json(*value) : Json(nullptr);
}

Json totals(const MinuteTotals& minutes) {
  // Nested pairs whose first part is a string become an object: 30 of 120 minutes gives
  // {"doneMinutes": 30, "totalMinutes": 120}.
  return {{"doneMinutes", minutes.doneMinutes}, {"totalMinutes", minutes.totalMinutes}};
}

// `answer(id)` for every course, keyed by the course's id.
template <typename Answer>
Json perCourse(const AppState& state, Answer answer) {
  // JSON keys are strings, so course 7 is stored under "7"; a state without courses gives an empty
  // object.
  Json byCourse = Json::object();
  for (const Course& course : *state.courses()) byCourse[std::to_string(course.id)] = answer(course.id);
  return byCourse;
}

Json outlooks(const AppState& state) {
  Json list = Json::array();
  for (const ExamOutlook& outlook : examOutlooks(state))
    list.push_back({{"examId", outlook.examId},
                    {"outlook", nameOf(outlook.outlook)},
                    {"plannedMinutes", outlook.plannedMinutes},
                    {"neededMinutes", outlook.neededMinutes},
                    {"topicsCovered", outlook.topicsCovered},
                    {"topicsTotal", outlook.topicsTotal}});
  return list;
}

Json heatmap(const AppState& state) {
  const StudyHeatmap map = studyHeatmap(state);
  // A day becomes local midnight before it is written, so it has the stored form with a zero time
  // part, as in "2025-03-07T00:00:00.000".
  return {{"firstDay", toDateText(LocalDateTime(map.firstDay))},
          {"minutes", map.minutes},
          {"streak", map.streak},
          {"streakEnd", map.streakEnd ? Json(toDateText(LocalDateTime(*map.streakEnd))) : Json(nullptr)}};
}

Json courseWeeks(const AppState& state) {
  const WeeklyCourseMinutes weeks = weeklyCourseMinutes(state);
  Json mondays = Json::array();
  for (const CalendarDay monday : weeks.mondays) mondays.push_back(toDateText(LocalDateTime(monday)));
  Json courses = Json::array();
  for (const CourseWeeks& course : weeks.courses)
    courses.push_back({{"courseId", course.courseId},
                       {"targetMinutes", course.targetMinutes},
                       {"doneMinutes", course.doneMinutes}});
  return {{"mondays", mondays}, {"courses", courses}};
}

Json recallWeeks(const AppState& state) {
  Json list = Json::array();
  // A week whose average is absent still gets its entry, with averageRating null, so it does not
  // drop out of the list.
  for (const RecallWeek& week : recallByWeek(state))
    list.push_back({{"monday", toDateText(LocalDateTime(week.monday))},
                    {"averageRating", valueOrNull(week.averageRating)},
                    {"ratedSessions", week.ratedSessions},
                    {"topicsInBox", week.topicsInBox}});
  return list;
}

Json coming(const AppState& state) {
  Json list = Json::array();
  for (const ComingDay& day : comingDays(state))
    list.push_back({{"day", toDateText(LocalDateTime(day.day))},
                    {"plannedMinutes", day.plannedMinutes},
                    {"reviewsDue", day.reviewsDue}});
  return list;
}

}  // namespace

Json statsReport(const AppState& state) {
  // Taken once and reused, so "today", sessionsOn and meetingsOn cannot fall on different days
  // when midnight passes in between.
  const LocalDateTime today = state.today();
  return {
      {"today", toDateText(today)},
      {"streak", state.streak()},
      {"todayProgress", totals(state.todayProgress())},
      {"weekProgress", totals(state.weekProgress())},
      {"doneMinutesLastDays", state.doneMinutesLastDays()},
      {"averageRecall", valueOrNull(state.averageRecall())},
      {"averageFocusMinutes", valueOrNull(state.averageFocusMinutes())},
      {"masteredTopicCount", state.masteredTopicCount()},
      {"upNext", idOrNull(state.upNext())},
      {"upcomingExams", ids(state.upcomingExams())},
      {"nextExamFor", perCourse(state, [&](std::int64_t id) { return idOrNull(state.nextExamFor(id)); })},
      {"weeklyStudyDemandMinutes", state.weeklyStudyDemandMinutes()},
      {"sessionsOn", ids(state.sessionsOn(today))},
      {"meetingsOn", ids(state.meetingsOn(today))},
      {"classMeetingsFor",
       perCourse(state, [&](std::int64_t id) { return ids(state.classMeetingsFor(id)); })},
      {"courseById", perCourse(state, [&](std::int64_t id) { return idOrNull(state.courseById(id)); })},
      {"upcomingPlanned", ids(state.upcomingPlanned())},
      {"upcomingTaskReminders", ids(state.upcomingTaskReminders())},
      {"examOutlooks", outlooks(state)},
      {"studyHeatmap", heatmap(state)},
      {"weeklyCourseMinutes", courseWeeks(state)},
      {"recallByWeek", recallWeeks(state)},
      {"comingDays", coming(state)},
  };
}

}  // namespace orvane::cli
