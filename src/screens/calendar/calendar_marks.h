#pragma once
// What the calendar marks on a day besides its timed entries: the exams of the day (all-day) and the
// open tasks due that day (at their due time), without hidden courses, and how they are read aloud.

#include <QString>
#include <cstdint>
#include <set>
#include <vector>

#include "models/calendar.h"
#include "models/exam.h"
#include "models/planner_task.h"
#include "screens/calendar/calendar_rules.h"
#include "i18n/catalogue.h"

namespace orvane {
class AppState;
}

namespace orvane::screens {

struct DayMarks {
  std::vector<Exam> exams;         // in the state's order
  std::vector<PlannerTask> tasks;  // open ones, by due time
  bool empty() const { return exams.empty() && tasks.empty(); }
};

// One entry per day from `first`. A task without a course is never hidden.
std::vector<DayMarks> marksByDay(const AppState& state, CalendarDay first, int count,
                                 const std::set<std::int64_t>& hiddenCourseIds);

// `window` grown to whole hours around the half hour of each task's marker, so that it shows at its time.
HourWindow withTaskTimes(HourWindow window, const std::vector<DayMarks>& days);

// "Midterm, Calculus II, exam".
QString examSpokenName(const QString& exam, const QString& course, const Catalogue& texts);
// "Hand in sheet, task due at 18:00".
QString taskSpokenName(const QString& title, const QString& time, const Catalogue& texts);

}  // namespace orvane::screens
