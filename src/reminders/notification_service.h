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
#include "reminders/reminder_plan.h"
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

  // Without `artwork` (a program that draws nothing), immediate notifications come without a picture.
  NotificationService(std::unique_ptr<LocalNotifications> notifications,
                      std::unique_ptr<NotificationArtwork> artwork, Clock clock);

  // A supported language (anything else raises ArgumentError). Nothing already scheduled changes; the next
  // sync writes the new language.
  void setLanguage(std::string_view languageCode) override;
  // The desktop's clock preference, which reminder times follow as the window's do.
  void setDesktopUses24Hour(bool uses24Hour);

  // Cancels everything, then schedules the reminders still ahead: at most 32 of sessions and 16 of tasks.
  // Each is scheduled on its own: one that the desktop refuses is logged and skipped.
  void syncSchedule(const std::vector<StudySession>& upcomingSessions, const std::vector<Course>& courses,
                    const PlannerSettings& settings, const std::vector<PlannerTask>& upcomingTasks) override;

  // Schedules the same over what is waiting, withdrawing nothing: for when only time has moved on, so a
  // reminder just shown stays on screen while the next ones come into reach.
  void extendSchedule(const std::vector<StudySession>& upcomingSessions, const std::vector<Course>& courses,
                      const PlannerSettings& settings, const std::vector<PlannerTask>& upcomingTasks);

  // Shows one notification at once, replacing the previous one. Never raises: a failure is logged, and a
  // picture that cannot be drawn only leaves the notification without it.
  void showNow(const std::string& title, const std::string& body, const NotificationPalette& palette);

 private:
  void scheduleEach(const std::vector<Reminder>& plan);
  std::optional<std::filesystem::path> writeArtwork(const std::string& title, const std::string& body,
                                                    const NotificationPalette& palette);

  std::unique_ptr<LocalNotifications> notifications_;
  std::unique_ptr<NotificationArtwork> artwork_;
  Clock clock_;
  LocalizedFormatting formatting_{"en"};
};

}  // namespace orvane
