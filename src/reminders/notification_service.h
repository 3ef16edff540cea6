#pragma once
// Turns the plan and the task list into desktop notifications, and shows one notification at once on
// request. Talks to the desktop only through LocalNotifications and NotificationArtwork.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/localized_formatting.h"
#include "reminders/local_notifications.h"
#include "reminders/notification_artwork.h"
#include "state/clock.h"
#include "state/reminder_service.h"

namespace orvane {

class NotificationService : public ReminderService {
 public:
  // Connects to the desktop's service and asks for permission. Gives nothing, after a log line, when
  // there is no service or it will not show notifications: the program then runs without reminders.
  static std::unique_ptr<NotificationService> init(std::unique_ptr<LocalNotifications> notifications,
                                                   std::unique_ptr<NotificationArtwork> artwork,
                                                   Clock clock = systemNow);

  NotificationService(std::unique_ptr<LocalNotifications> notifications,
                      std::unique_ptr<NotificationArtwork> artwork, Clock clock);

  // "en" or "es" (anything else raises ArgumentError). Nothing already scheduled changes; the next sync
  // writes the new language.
  void setLanguage(std::string_view languageCode) override;

  // Cancels everything, then schedules the reminders still ahead: at most 32 of sessions and 16 of tasks.
  // Raises the first failure, keeping what was scheduled before it.
  void syncSchedule(const std::vector<StudySession>& upcomingSessions, const std::vector<Course>& courses,
                    const PlannerSettings& settings, const std::vector<PlannerTask>& upcomingTasks) override;

  // Shows one notification at once, replacing the previous one. Never raises: a failure is logged, and a
  // picture that cannot be drawn only leaves the notification without it.
  void showNow(const std::string& title, const std::string& body, const NotificationPalette& palette);

 private:
  void scheduleSessions(const std::vector<StudySession>& sessions, const std::vector<Course>& courses,
                        const PlannerSettings& settings, LocalDateTime now);
  void scheduleTasks(const std::vector<PlannerTask>& tasks, LocalDateTime now);
  std::optional<std::filesystem::path> writeArtwork(const std::string& title, const std::string& body,
                                                    const NotificationPalette& palette);

  std::unique_ptr<LocalNotifications> notifications_;
  std::unique_ptr<NotificationArtwork> artwork_;
  Clock clock_;
  LocalizedFormatting formatting_{"en"};
};

}  // namespace orvane
