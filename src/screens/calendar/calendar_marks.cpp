/*
 * Collects the exams and open tasks of a run of days, widens the hour window so the tasks fit, and
 * words both kinds for reading aloud. marksByDay returns one slot per day and withTaskTimes takes
 * such slots, so tasks left out of them do not widen the window. Exams have no part in the window.
 */
#include "screens/calendar/calendar_marks.h"

#include <algorithm>

#include "state/app_state.h"
#include "platform/utf8.h"

namespace orvane::screens {

std::vector<DayMarks> marksByDay(const AppState& state, CalendarDay first, int count,
                                 const std::set<std::int64_t>& hiddenCourseIds) {
  std::vector<DayMarks> result(static_cast<std::size_t>(count));
  // Slot of a day, or nullopt outside the range: for a count of 7, offset 6 passes and 7 does not.
  const auto indexOf = [&](CalendarDay day) -> std::optional<std::size_t> {
    const auto offset = (day - first).count();
    if (offset < 0 || offset >= count) return std::nullopt;
    return static_cast<std::size_t>(offset);
  };
  for (const Exam& exam : *state.exams())
    if (const auto i = indexOf(exam.date); i && !hiddenCourseIds.contains(exam.courseId))
      result[*i].exams.push_back(exam);
  for (const PlannerTask& task : *state.tasks()) {
    if (task.completedAt || (task.courseId && hiddenCourseIds.contains(*task.courseId))) continue;
    if (const auto i = indexOf(dateOnly(task.dueAt))) result[*i].tasks.push_back(task);
  }
  for (DayMarks& day : result)
    std::stable_sort(day.tasks.begin(), day.tasks.end(),
                     [](const PlannerTask& a, const PlannerTask& b) { return a.dueAt < b.dueAt; });
  return result;
}

HourWindow withTaskTimes(HourWindow window, const std::vector<DayMarks>& days) {
  constexpr std::int64_t kMarkerMinutes = 30;
  for (const DayMarks& day : days) {
    for (const PlannerTask& task : day.tasks) {
      const std::int64_t minute = minuteOfDay(task.dueAt);
      // The marker reaches 15 minutes to each side. A task due at 7:10 (430) gives 415, rounded
      // down to 360; one due at 20:50 (1250) gives 1265, rounded up to 1320. The limits 0 and 1440
      // keep the bounds taken from a task inside the day.
      window.start = std::min(window.start, std::max<std::int64_t>(minute - kMarkerMinutes / 2, 0) / 60 * 60);
      window.end =
          std::max(window.end, std::min<std::int64_t>((minute + kMarkerMinutes / 2 + 59) / 60 * 60, 1440));
    }
  }
  return window;
}

QString examSpokenName(const QString& exam, const QString& course, const Catalogue& texts) {
  QStringList parts{exam};
  if (!course.isEmpty()) parts << course;
  parts << fromUtf8(texts.i18n("exam"));
  return parts.join(QStringLiteral(", "));
}

QString taskSpokenName(const QString& title, const QString& time, const Catalogue& texts) {
  // Both values go in with one arg call, so a "%2" inside the title is left as it is.
  return fromUtf8(texts.i18n("%1, task due at %2")).arg(title, time);
}

}  // namespace orvane::screens
