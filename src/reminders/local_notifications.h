#pragma once
// The desktop's notification service as the reminders see it. Every call raises on failure.

#include <filesystem>
#include <optional>
#include <string>

#include "models/calendar.h"
#include "reminders/notification_ids.h"

namespace orvane {

struct Notification {
  NotificationId id = 0;
  std::string title;
  std::string body;
};

// A notification to deliver later, announcing an event.
struct Reminder {
  Notification notification;
  Instant at;       // when to deliver it: the event's instant minus the lead
  Instant eventAt;  // the session's start or the task's due moment; from then on it is no use
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  // Connects to the service.
  virtual void initialise() = 0;

  // Asks to show notifications; whether they will be shown.
  virtual bool requestPermission() = 0;

  // Withdraws every notification this program scheduled or showed.
  virtual void cancelAll() = 0;

  // Delivers the reminder at its moment; refuses a moment that is not ahead. A reminder whose moment
  // passed while it could not be delivered (the machine slept) comes as soon as it can, unless its event
  // has begun by then. A reminder under an identifier already in use replaces the earlier one.
  virtual void schedule(const Reminder& reminder) = 0;

  // Delivers the notification at once, with the picture when there is one.
  virtual void show(const Notification& notification,
                    const std::optional<std::filesystem::path>& picture) = 0;
};

}  // namespace orvane
