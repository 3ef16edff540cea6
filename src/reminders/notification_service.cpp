/*
 * Plans reminders from sessions and tasks and hands them one at a time to the desktop, and sends
 * immediate notifications with an optional picture. Both schedule methods read the clock once,
 * plan with the current formatting and end in scheduleEach. Language and hour format therefore
 * have to be set before a sync to affect its texts. Failures in scheduling one reminder, drawing
 * or showing end as log lines, while one from cancelAll or the planning reaches the caller.
 */
#include "reminders/notification_service.h"

#include "reminders/notif_log.h"

namespace orvane {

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
    // Ownership moves into the service only here; on a refusal or an exception before this, both
    // objects are destroyed with the parameters.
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
  if (languageCode == formatting_.languageCode()) return;
  // The hour preference lives in the object about to be replaced, so it is read first and put back
  // afterwards. An unsupported code raises before the assignment, which leaves the old formatting
  // whole.
  const bool desktopUses24Hour = formatting_.desktopUses24Hour();
  formatting_ = LocalizedFormatting(languageCode);
  formatting_.setDesktopUses24Hour(desktopUses24Hour);
}

void NotificationService::setDesktopUses24Hour(bool uses24Hour) {
  formatting_.setDesktopUses24Hour(uses24Hour);
}

void NotificationService::syncSchedule(const std::vector<StudySession>& upcomingSessions,
                                       const std::vector<Course>& courses, const PlannerSettings& settings,
                                       const std::vector<PlannerTask>& upcomingTasks) {
  const Instant now = instantOf(clock_());
  // Replacement by identifier reaches only reminders that are in the new plan; withdrawing first
  // also removes those whose session or task has gone.
  notifications_->cancelAll();
  scheduleEach(planReminders(upcomingSessions, courses, settings, upcomingTasks, formatting_, now));
}

void NotificationService::extendSchedule(const std::vector<StudySession>& upcomingSessions,
                                         const std::vector<Course>& courses, const PlannerSettings& settings,
                                         const std::vector<PlannerTask>& upcomingTasks) {
  const Instant now = instantOf(clock_());
  // A reminder already waiting is replaced under its identifier, not doubled, but one whose
  // session was removed stays until the next syncSchedule.
  scheduleEach(planReminders(upcomingSessions, courses, settings, upcomingTasks, formatting_, now));
}

void NotificationService::scheduleEach(const std::vector<Reminder>& plan) {
  // A moment that passed while the sync ran, or one the desktop cannot take, costs that reminder only.
  for (const Reminder& reminder : plan) {
    try {
      notifications_->schedule(reminder);
    } catch (const std::exception& error) {
      // The logged number carries the task bit: taskNotificationId(5) reads 1073741829,
      // sessionNotificationId(5) reads 5.
      logNotif("Could not schedule reminder " + std::to_string(reminder.notification.id) + ": " +
               error.what());
    }
  }
}

void NotificationService::showNow(const std::string& title, const std::string& body,
                                  const NotificationPalette& palette) {
  // Stands outside the try because writeArtwork catches drawing errors itself and then gives an
  // empty picture.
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
  if (!artwork_) return std::nullopt;
  try {
    return artwork_->write(title, body, palette);
  } catch (const std::exception& error) {
    logNotif(std::string("Could not render the notification artwork: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace orvane
