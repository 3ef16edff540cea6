#include "reminders/notification_service.h"

#include <algorithm>

#include "reminders/notif_log.h"
#include "reminders/reminder_texts.h"

namespace orvane {
namespace {

using std::chrono::minutes;

constexpr std::size_t kMaxSessionReminders = 32;
constexpr std::size_t kMaxTaskReminders = 16;

const Course* findCourse(const std::vector<Course>& courses, std::int64_t id) {
  const auto found =
      std::find_if(courses.begin(), courses.end(), [&](const Course& c) { return c.id == id; });
  return found == courses.end() ? nullptr : &*found;
}

LocalDateTime sessionReminderAt(const StudySession& session, const PlannerSettings& settings) {
  return session.date + minutes{session.startMinute} - minutes{settings.reminderMinutesBefore};
}

}  // namespace

std::unique_ptr<NotificationService> NotificationService::init(
    std::unique_ptr<LocalNotifications> notifications, std::unique_ptr<NotificationArtwork> artwork,
    Clock clock) {
  try {
    notifications->initialise();
    if (!notifications->requestPermission()) {
      logNotif(
          "No desktop notification server answered — banners will not appear; in-app alerts are used "
          "instead.");
      return nullptr;
    }
    return std::make_unique<NotificationService>(std::move(notifications), std::move(artwork),
                                                 std::move(clock));
  } catch (const std::exception& error) {
    logNotif(std::string("init failed: ") + error.what());
    return nullptr;
  }
}

NotificationService::NotificationService(std::unique_ptr<LocalNotifications> notifications,
                                         std::unique_ptr<NotificationArtwork> artwork, Clock clock)
    : notifications_(std::move(notifications)), artwork_(std::move(artwork)), clock_(std::move(clock)) {}

void NotificationService::setLanguage(std::string_view languageCode) {
  // Every sync sets the language; the date patterns are built again only when it changes.
  if (languageCode != formatting_.languageCode()) formatting_ = LocalizedFormatting(languageCode);
}

void NotificationService::syncSchedule(const std::vector<StudySession>& upcomingSessions,
                                       const std::vector<Course>& courses, const PlannerSettings& settings,
                                       const std::vector<PlannerTask>& upcomingTasks) {
  const LocalDateTime now = clock_();
  notifications_->cancelAll();
  scheduleSessions(upcomingSessions, courses, settings, now);
  scheduleTasks(upcomingTasks, now);
}

void NotificationService::scheduleSessions(const std::vector<StudySession>& sessions,
                                           const std::vector<Course>& courses,
                                           const PlannerSettings& settings, LocalDateTime now) {
  std::size_t scheduled = 0;
  for (const StudySession& session : sessions) {
    if (scheduled == kMaxSessionReminders) return;
    const LocalDateTime at = sessionReminderAt(session, settings);
    if (now >= at) continue;
    const Course* course = findCourse(courses, session.courseId);
    if (!course) continue;
    notifications_->schedule(
        {sessionNotificationId(session.id), sessionReminderTitle(formatting_, session.type, course->name),
         sessionReminderBody(formatting_, session.durationMinutes, session.startMinute)},
        at);
    ++scheduled;
  }
}

void NotificationService::scheduleTasks(const std::vector<PlannerTask>& tasks, LocalDateTime now) {
  std::size_t scheduled = 0;
  for (const PlannerTask& task : tasks) {
    if (scheduled == kMaxTaskReminders) return;
    if (task.completedAt || !task.reminderMinutesBefore) continue;
    const LocalDateTime at = task.dueAt - minutes{*task.reminderMinutesBefore};
    if (now >= at) continue;
    notifications_->schedule({taskNotificationId(task.id), taskReminderTitle(formatting_, task.title),
                              taskReminderBody(formatting_, task.dueAt, *task.reminderMinutesBefore)},
                             at);
    ++scheduled;
  }
}

void NotificationService::showNow(const std::string& title, const std::string& body,
                                  const NotificationPalette& palette) {
  const std::optional<std::filesystem::path> picture = writeArtwork(title, body, palette);
  try {
    notifications_->show({kImmediateNotificationId, title, body}, picture);
  } catch (const std::exception& error) {
    logNotif(std::string("Could not show the notification: ") + error.what());
  }
}

std::optional<std::filesystem::path> NotificationService::writeArtwork(const std::string& title,
                                                                       const std::string& body,
                                                                       const NotificationPalette& palette) {
  try {
    return artwork_->write(title, body, palette);
  } catch (const std::exception& error) {
    logNotif(std::string("Could not render the notification artwork: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace orvane
