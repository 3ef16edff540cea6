/*
 * Works out reminders from sessions and tasks without touching the desktop or reading a clock: the
 * caller supplies the current instant. Sessions and tasks go through separate passes, each with
 * its own cap, into one list. That list is in input order; the variant that starts from the
 * application state then sorts it by delivery time.
 */
#include "reminders/reminder_plan.h"

#include <algorithm>

#include "reminders/reminder_texts.h"
#include "state/app_state.h"

namespace orvane {
namespace {

using std::chrono::minutes;

// The result points into the caller's vector, so it is valid only while that vector is unchanged;
// null means no course has the id.
const Course* findCourse(const std::vector<Course>& courses, std::int64_t id) {
  const auto found =
      std::find_if(courses.begin(), courses.end(), [&](const Course& c) { return c.id == id; });
  return found == courses.end() ? nullptr : &*found;
}

// The lead is taken from the event's instant, not from its wall time: across a clock change the two
// differ by an hour, and only the instant keeps the reminder ahead of the event.
void addSessionReminders(std::vector<Reminder>& plan, const std::vector<StudySession>& sessions,
                         const std::vector<Course>& courses, const PlannerSettings& settings,
                         const LocalizedFormatting& formatting, Instant now) {
  std::size_t planned = 0;
  for (const StudySession& session : sessions) {
    // Only reminders actually added count towards the cap, so past sessions and those without a
    // course take no place from later ones.
    if (planned == kMaxSessionReminders) return;
    const Instant start = instantOf(session.date + minutes{session.startMinute});
    // For a start at minute 870 (14:30) and a lead of 15 minutes, delivery falls at 14:15 when no
    // clock change lies between.
    const Instant at = start - minutes{settings.reminderMinutesBefore};
    // A reminder due exactly now is dropped too, since schedule() refuses a moment that is not
    // ahead.
    if (now >= at) continue;
    const Course* course = findCourse(courses, session.courseId);
    if (!course) continue;
    plan.push_back(
        {{sessionNotificationId(session.id), sessionReminderTitle(formatting, session.type, course->name),
          sessionReminderBody(formatting, session.durationMinutes, session.startMinute)},
         at,
         start});
    ++planned;
  }
}

void addTaskReminders(std::vector<Reminder>& plan, const std::vector<PlannerTask>& tasks,
                      const LocalizedFormatting& formatting, Instant now) {
  std::size_t planned = 0;
  for (const PlannerTask& task : tasks) {
    if (planned == kMaxTaskReminders) return;
    // An absent lead means no reminder, while a lead of 0 is a real one, delivered at the due
    // moment itself.
    if (task.completedAt || !task.reminderMinutesBefore) continue;
    const Instant due = instantOf(task.dueAt);
    const Instant at = due - minutes{*task.reminderMinutesBefore};
    if (now >= at) continue;
    plan.push_back({{taskNotificationId(task.id), taskReminderTitle(formatting, task.title),
                     taskReminderBody(formatting, task.dueAt, *task.reminderMinutesBefore)},
                    at,
                    due});
    ++planned;
  }
}

}  // namespace

std::vector<Reminder> planReminders(const std::vector<StudySession>& upcomingSessions,
                                    const std::vector<Course>& courses, const PlannerSettings& settings,
                                    const std::vector<PlannerTask>& upcomingTasks,
                                    const LocalizedFormatting& formatting, Instant now) {
  std::vector<Reminder> plan;
  addSessionReminders(plan, upcomingSessions, courses, settings, formatting, now);
  addTaskReminders(plan, upcomingTasks, formatting, now);
  return plan;
}

std::vector<Reminder> plannedRemindersOf(const AppState& state, Instant now) {
  if (!state.notificationsEnabled()) return {};
  // The courses are dereferenced here, so the state must already be loaded.
  std::vector<Reminder> plan =
      planReminders(state.upcomingPlanned(), *state.courses(), state.settings(),
                    state.upcomingTaskReminders(), LocalizedFormatting(state.languageCode()), now);
  // The sort is stable, so at equal moments a session's reminder stays before a task's.
  std::stable_sort(plan.begin(), plan.end(),
                   [](const Reminder& a, const Reminder& b) { return a.at < b.at; });
  return plan;
}

}  // namespace orvane
