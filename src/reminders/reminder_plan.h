#pragma once
// Which reminders the data asks for, when, and with what text: the one answer shared by the window's
// notification service, the reminder agent and `orvane reminders`.

#include <cstddef>
#include <vector>

#include "i18n/localized_formatting.h"
#include "models/course.h"
#include "models/planner_settings.h"
#include "models/planner_task.h"
#include "models/study_session.h"
#include "reminders/local_notifications.h"

namespace orvane {

class AppState;

inline constexpr std::size_t kMaxSessionReminders = 32;
inline constexpr std::size_t kMaxTaskReminders = 16;

// The reminders still ahead of `now`: the sessions' in the given order (at most 32), then the tasks'
// (at most 16). A session whose course is gone, and a task that is completed or has no reminder, get
// none. Texts are in the language of `formatting`.
std::vector<Reminder> planReminders(const std::vector<StudySession>& upcomingSessions,
                                    const std::vector<Course>& courses, const PlannerSettings& settings,
                                    const std::vector<PlannerTask>& upcomingTasks,
                                    const LocalizedFormatting& formatting, Instant now);

// The reminders of a loaded state in its language, earliest first; none when notifications are off.
std::vector<Reminder> plannedRemindersOf(const AppState& state, Instant now);

}  // namespace orvane
