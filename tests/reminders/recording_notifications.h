/*
 * Stands in for the notification server and the artwork writer, so that tests can run without a
 * desktop. A test sets the failure fields first, runs the code and then reads the lists. Where a
 * fake both fails and records, it throws before recording, so the lists hold successful calls
 * only.
 */
#pragma once
// Fakes of the desktop side of the reminders: they record every call and fail when told to.

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "reminders/local_notifications.h"
#include "reminders/notification_artwork.h"

namespace orvane::testing {

// `scheduled` mirrors what is still pending, because cancelAll empties it, while `calls` keeps the
// order of cancelling and scheduling across that.
struct RecordingNotifications : LocalNotifications {
  struct Scheduled {
    Notification notification;
    LocalDateTime at;  // the moment as the local wall time, for reading tests
    Instant instant;
    Instant eventAt;
  };
  struct Shown {
    Notification notification;
    std::optional<std::filesystem::path> picture;
  };

  void initialise() override {
    // An empty string means success; any other text becomes the message of the exception.
    if (!initialiseError.empty()) throw std::runtime_error(initialiseError);
  }
  bool requestPermission() override { return granted; }
  void cancelAll() override {
    calls.push_back("cancelAll");
    scheduled.clear();
  }
  void schedule(const Reminder& reminder) override {
    // Refusal goes by id, so one reminder can fail while the others around it still get scheduled.
    if (refusedIds.contains(reminder.notification.id)) throw std::runtime_error("refused");
    calls.push_back("schedule");
    scheduled.push_back({reminder.notification, localTimeOf(reminder.at), reminder.at, reminder.eventAt});
  }
  void show(const Notification& notification, const std::optional<std::filesystem::path>& picture) override {
    if (showFails) throw std::runtime_error("no server");
    shown.push_back({notification, picture});
  }

  std::string initialiseError;
  bool granted = true;
  std::set<NotificationId> refusedIds;
  bool showFails = false;
  std::vector<std::string> calls;
  std::vector<Scheduled> scheduled;
  std::vector<Shown> shown;
};

struct RecordingArtwork : NotificationArtwork {
  std::filesystem::path write(const std::string& title, const std::string&,
                              const NotificationPalette& palette) override {
    if (!error.empty()) throw std::runtime_error(error);
    titles.push_back(title);
    paletteNames.push_back(palette.paletteName);
    // A fixed path; nothing is written to disk.
    return "/data/orvane-notification.png";
  }

  std::string error;
  std::vector<std::string> titles;
  std::vector<std::string> paletteNames;
};

}  // namespace orvane::testing
