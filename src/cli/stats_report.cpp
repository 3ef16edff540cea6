#include "cli/stats_report.h"

#include "state/app_state.h"
#include "state/progress_pictures.h"

namespace orvane::cli {
namespace {

template <typename Record>
Json ids(const std::vector<Record>& records) {
  Json list = Json::array();
  for (const Record& record : records) list.push_back(record.id);
  return list;
}

template <typename Record>
Json idOrNull(const std::optional<Record>& record) {
  return record ? Json(record->id) : Json(nullptr);
}

template <typename Value>
Json valueOrNull(const std::optional<Value>& value) {
  return value ? Json(*value) : Json(nullptr);
}

Json totals(const MinuteTotals& minutes) {
  return {{"doneMinutes", minutes.doneMinutes}, {"totalMinutes", minutes.totalMinutes}};
}

// `answer(id)` for every course, keyed by the course's id.
template <typename Answer>
Json perCourse(const AppState& state, Answer answer) {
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

}  // namespace

Json statsReport(const AppState& state) {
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
  };
}

}  // namespace orvane::cli
