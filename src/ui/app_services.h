#pragma once
// What a widget reaches beyond the state: the main window's message bar and pages on top of the
// shell, undo and redo with their messages, and the services the host starts after the first frame
// (notifications, reminders while the window is closed, the calendar account), with the data
// directory. Each widget reaches it through its AppScope.

#include <QObject>
#include <filesystem>

class QString;
class QWidget;

namespace orvane {

class AppScope;
class BackgroundReminders;
class CalendarSyncControl;
class NotificationService;
namespace ui {
class WindowServices;
}

class AppServices : public QObject {
  Q_OBJECT

 public:
  AppServices(AppScope& scope, std::filesystem::path dataDirectory);

  // The main window's services, set by the window for its lifetime. A request with no window to take it
  // is a fault of the caller: it is logged as critical (and fails a test), never dropped in silence.
  void setWindowServices(ui::WindowServices* services) { windowServices_ = services; }
  void showMessage(const QString& message) const;
  // A message that reports a change just made: it offers "Undo".
  void reportChange(const QString& message);
  // Undo and redo of the last change, each saying in the message bar what came back (or why not).
  void undo();
  void redo();
  void pushPage(QWidget* page) const;
  bool closePage(QWidget* page) const;

  // The desktop's notifications for what the screens show at once (the focus timer); null until the
  // host has started them, when the service could not start, and in tests and the gallery unless
  // they give one.
  NotificationService* notifications() const { return notifications_; }
  // Set by the host once its services start; no service means no notification service answered.
  void setNotifications(NotificationService* notifications) {
    notifications_ = notifications;
    notificationsAvailable_ = notifications != nullptr;
  }
  // Whether a notification service answered at start. Tests and the gallery, which run without one,
  // say which case they show.
  bool notificationsAvailable() const { return notificationsAvailable_; }
  void setNotificationsAvailable(bool available) { notificationsAvailable_ = available; }

  // Whether reminders go on while the window is closed; null where no reminder agent can be started.
  BackgroundReminders* backgroundReminders() const { return backgroundReminders_; }
  void setBackgroundReminders(BackgroundReminders* reminders) { backgroundReminders_ = reminders; }

  // The calendar account's rounds, set by what runs them for its lifetime; none where nothing does
  // (the gallery, most tests).
  CalendarSyncControl* calendarSync() const { return calendarSync_; }
  void setCalendarSync(CalendarSyncControl* control) { calendarSync_ = control; }

  // Empty in tests and the gallery, whose calendar exports then keep no revision stamps.
  const std::filesystem::path& dataDirectory() const { return dataDirectory_; }

 Q_SIGNALS:
  void calendarSyncChanged();  // the calendar account's status changed

 private:
  void stepHistory(bool back);

  AppScope& scope_;
  std::filesystem::path dataDirectory_;
  bool notificationsAvailable_ = true;
  NotificationService* notifications_ = nullptr;
  BackgroundReminders* backgroundReminders_ = nullptr;
  CalendarSyncControl* calendarSync_ = nullptr;
  ui::WindowServices* windowServices_ = nullptr;
};

}  // namespace orvane
