/*
 * Checks the plain functions behind the tasks page without opening a window: sorting tasks into
 * groups, timing the next regroup, wording due times and reminders, and choosing what the editor
 * proposes and offers. The current day or time is handed to the functions that need it, so results
 * do not depend on the real clock. Most cases hang on two shared constants, a fixed day and 16:00
 * on that day, and sit right at the edge where an answer changes. Texts are compared in English
 * and Spanish.
 */
#include <gtest/gtest.h>

#include "i18n/catalogue.h"

#include "i18n/localized_formatting.h"
#include "screens/tasks/tasks_rules.h"

namespace orvane::screens {
namespace {

using namespace std::chrono;

// The weekday matters, not just the date: the expected due texts spell out Tuesday the 10th and
// Friday the 13th, so moving this day breaks them.
const CalendarDay kToday = local_days{year{2026} / 3 / 11};  // a Wednesday
// 16:00 leaves eight hours until midnight, room for tasks that fall due later the same day.
const LocalDateTime kNow = LocalDateTime{kToday} + hours{16};

// Leaving out the completion time makes an open task. The title follows from the id, so the id
// alone tells tasks apart.
PlannerTask taskDue(std::int64_t id, LocalDateTime due,
                    std::optional<LocalDateTime> completed = std::nullopt) {
  PlannerTask task;
  task.id = id;
  task.title = "Task " + std::to_string(id);
  task.dueAt = due;
  task.completedAt = completed;
  return task;
}

// Keeps the order of the tasks, so comparing the result checks both who is in a group and how the
// group is sorted.
std::vector<std::int64_t> ids(const std::vector<PlannerTask>& tasks) {
  std::vector<std::int64_t> result;
  for (const PlannerTask& task : tasks) result.push_back(task.id);
  return result;
}

// Completion is looked at first, then the due time: before now is overdue, from now until midnight
// is today, from midnight on is upcoming. Task 6 was due three days ago yet counts only as
// completed. Completed at 14:00, it comes after task 7, completed at 15:00.
TEST(TaskGrouping, EachTaskLandsInExactlyOneGroupAtTheBoundaries) {
  const std::vector<PlannerTask> tasks{
      taskDue(1, LocalDateTime{kToday} - days{1} + hours{9}),  // yesterday
      taskDue(2, kNow - seconds{1}),                           // a second ago
      taskDue(3, kNow),                                        // due exactly now: still today
      taskDue(4, LocalDateTime{kToday} + hours{23} + minutes{59}),
      taskDue(5, LocalDateTime{kToday} + days{1}),  // tomorrow 00:00
      taskDue(6, kNow - days{3}, kNow - hours{2}),  // done and past due: only completed
      taskDue(7, kNow + days{2}, kNow - hours{1}),
  };
  const TaskGroups groups = groupTasks(tasks, kNow);
  EXPECT_EQ(ids(groups.overdue), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(ids(groups.today), (std::vector<std::int64_t>{3, 4}));
  EXPECT_EQ(ids(groups.upcoming), (std::vector<std::int64_t>{5}));
  EXPECT_EQ(ids(groups.completed), (std::vector<std::int64_t>{7, 6}));  // the later completion first
}

// The boundary is the next moment at which an open task changes group. The delay adds one second
// to it, because a task due exactly now still counts as today and becomes overdue only once that
// moment is past. With 1.5 ms left until midnight the delay is 2 ms plus the second, 1002 ms.
TEST(TaskRegrouping, WaitsForTheEarliestDueMomentBeforeMidnightElseMidnight) {
  const LocalDateTime midnight{kToday + days{1}};
  struct Case {
    const char* what;
    std::vector<PlannerTask> tasks;
    LocalDateTime boundary;
  };
  const Case cases[] = {
      {"no tasks", {}, midnight},
      {"the earliest of two later today",
       {taskDue(1, kNow + hours{3}), taskDue(2, kNow + minutes{2})},
       kNow + minutes{2}},
      {"due exactly now has already been placed", {taskDue(1, kNow)}, midnight},
      {"overdue and tomorrow's tasks change nothing before midnight",
       {taskDue(1, kNow - hours{1}), taskDue(2, midnight), taskDue(3, midnight + hours{5})},
       midnight},
      {"a completed task never moves", {taskDue(1, kNow + minutes{5}, kNow)}, midnight},
  };
  // For the task due in two minutes the delay is 121,000 ms; for the cases that wait until
  // midnight it is 28,801,000 ms.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(nextRegroupBoundary(c.tasks, kNow), c.boundary);
    EXPECT_EQ(regroupDelay(c.tasks, kNow), duration_cast<milliseconds>(c.boundary - kNow) + seconds{1});
  }
  // A part of a millisecond left rounds up, so the timer never fires just before the boundary.
  EXPECT_EQ(regroupDelay({}, midnight - microseconds{1500}), milliseconds{1002});
}

// The reference day is passed separately from the due time, and the year appears only when it
// differs from that day's year. The clock style comes from the formatting object: English uses 12
// hours unless the desktop setting says otherwise, Spanish uses 24. The 9:05 case shows that
// Spanish pads the hour and English does not.
TEST(TaskDueText, RelativeWordsForTodayAndTomorrowElseTheDate) {
  const LocalizedFormatting en("en");
  LocalizedFormatting en24("en");
  en24.setDesktopUses24Hour(true);
  const LocalizedFormatting es("es");
  const LocalDateTime today = LocalDateTime{kToday} + hours{16};
  const LocalDateTime tomorrow = LocalDateTime{kToday + days{1}} + hours{9} + minutes{5};
  const LocalDateTime friday = LocalDateTime{kToday + days{2}} + hours{9};
  const LocalDateTime yesterday = LocalDateTime{kToday - days{1}} + hours{23};
  const LocalDateTime nextYear = LocalDateTime{local_days{year{2027} / 1 / 4}} + hours{8};
  EXPECT_EQ(formatTaskDue(en, today, kToday), "Today · 4:00 PM");
  EXPECT_EQ(formatTaskDue(en24, today, kToday), "Today · 16:00");
  EXPECT_EQ(formatTaskDue(es, today, kToday), "Hoy · 16:00");
  EXPECT_EQ(formatTaskDue(en, tomorrow, kToday), "Tomorrow · 9:05 AM");
  EXPECT_EQ(formatTaskDue(es, tomorrow, kToday), "Mañana · 09:05");
  EXPECT_EQ(formatTaskDue(en, friday, kToday), "Fri, Mar 13 · 9:00 AM");
  EXPECT_EQ(formatTaskDue(es, friday, kToday), "vie, 13 mar · 09:00");
  // A past day shows its date, never a relative word.
  EXPECT_EQ(formatTaskDue(en, yesterday, kToday), "Tue, Mar 10 · 11:00 PM");
  EXPECT_EQ(formatTaskDue(en, nextYear, kToday), "Mon, Jan 4, 2027 · 8:00 AM");
  EXPECT_EQ(formatTaskDue(es, nextYear, kToday), "lun, 4 ene 2027 · 08:00");
}

// No value and zero are different choices: none at all, or a reminder at the due time itself. 60
// and 1440 minutes turn into an hour and a day, while 90 is no whole number of hours and stays in
// minutes.
TEST(TaskReminderLabel, EveryChoiceInBothLanguages) {
  struct Case {
    std::optional<std::int64_t> minutes;
    const char* english;
    const char* spanish;
  };
  const Case cases[] = {{std::nullopt, "No reminder", "Sin recordatorio"},
                        {0, "At due time", "A la hora límite"},
                        {10, "10 min before", "10 min antes"},
                        {30, "30 min before", "30 min antes"},
                        {60, "1 hour before", "1 hora antes"},
                        {1440, "1 day before", "1 día antes"},
                        {90, "90 min before", "90 min antes"}};
  for (const Case& c : cases) {
    EXPECT_EQ(reminderLabel(Catalogue("en"), c.minutes), c.english);
    EXPECT_EQ(reminderLabel(Catalogue("es"), c.minutes), c.spanish);
  }
}

// Two hours are added and the minutes are then dropped, never rounded up: 14:37 gives 16:37 and so
// 16:00. Past midnight the date moves along, so 23:30 gives 01:30 and then 01:00 of the next day.
TEST(TaskEditorStart, ProposesTheWholeHourTwoHoursOn) {
  const auto at = [](int hour, int minute) { return LocalDateTime{kToday} + hours{hour} + minutes{minute}; };
  EXPECT_EQ(proposedDueAt(at(14, 37)), at(16, 0));
  EXPECT_EQ(proposedDueAt(at(22, 59)), LocalDateTime{kToday + days{1}});
  EXPECT_EQ(proposedDueAt(at(23, 10)), LocalDateTime{kToday + days{1}} + hours{1});
  EXPECT_EQ(proposedDueAt(at(23, 30)), LocalDateTime{kToday + days{1}} + hours{1});
}

// A course whose last day is today is still offered. One that ended a week ago appears only when
// its id is passed as the current choice, so editing an old task does not lose its course.
TEST(TaskEditorCourses, LeavesOutEndedCoursesUnlessAlreadyChosen) {
  Course running;
  running.id = 1;
  running.endDate = kToday;
  Course ended;
  ended.id = 2;
  ended.endDate = kToday - days{7};
  const std::vector<Course> courses{running, ended};
  EXPECT_EQ(offeredCourses(courses, kToday, std::nullopt).size(), 1u);
  const auto kept = offeredCourses(courses, kToday, 2);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].id, 2);
}

TEST(TaskReminderWarning, SaysWhyAReminderWillNotFire) {
  const LocalDateTime inTwoHours = kNow + hours{2};
  // The values go by position: notifications switched on, a notification service present, and the
  // current time. The cases below turn off one flag at a time to get its own warning.
  const ReminderCircumstances fine{true, true, kNow};
  // Without a reminder there is nothing to warn about, even when the due time is five hours past.
  EXPECT_EQ(reminderWarning(std::nullopt, kNow - hours{5}, fine), ReminderWarning::none);
  EXPECT_EQ(reminderWarning(30, inTwoHours, fine), ReminderWarning::none);
  EXPECT_EQ(reminderWarning(1440, inTwoHours, fine), ReminderWarning::alreadyPassed);
  EXPECT_EQ(reminderWarning(120, inTwoHours, fine), ReminderWarning::alreadyPassed);  // exactly now
  EXPECT_EQ(reminderWarning(30, inTwoHours, {false, true, kNow}), ReminderWarning::notificationsOff);
  EXPECT_EQ(reminderWarning(30, inTwoHours, {true, false, kNow}), ReminderWarning::noNotificationService);
  EXPECT_EQ(reminderWarningText(Catalogue("en"), ReminderWarning::alreadyPassed),
            "That reminder time has already passed, so it won't fire.");
  EXPECT_EQ(reminderWarningText(Catalogue("es"), ReminderWarning::notificationsOff),
            "Las notificaciones están desactivadas en Ajustes, así que este recordatorio no sonará.");
}

}  // namespace
}  // namespace orvane::screens
