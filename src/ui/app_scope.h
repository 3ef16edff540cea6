#pragma once
// How screens reach the one AppState: the scope re-emits every change of the state as `changed()`,
// carries the theme in effect and the one clock that texts relative to now follow.

#include <QObject>
#include <QString>
#include <filesystem>

#include "i18n/localized_formatting.h"
#include "state/app_state.h"
#include "ui/minute_clock.h"
#include "ui/theme.h"

namespace orvane {

class BackgroundReminders;
class CalendarSyncControl;
class NotificationService;
namespace ui {
class WindowServices;
}

class AppScope : public QObject {
  Q_OBJECT

 public:
  explicit AppScope(AppState& state, QObject* parent = nullptr);
  // With the formatting of the state's language already made (at start, on another thread).
  AppScope(AppState& state, LocalizedFormatting formatting, QObject* parent = nullptr);
  ~AppScope() override;

  AppState& state() const { return state_; }
  const ui::Theme& theme() const { return theme_; }
  void setTheme(const ui::Theme& theme);

  // New minutes and new days of the state's clock, caught up when the wall clock jumps. Screens
  // follow it instead of keeping timers of their own; the window pauses it while minimised.
  ui::MinuteClock& minuteClock() { return minuteClock_; }

  // The texts of the language in effect, and one of them as the widgets show it.
  const Catalogue& texts() const { return formatting_.texts(); }
  QString i18n(const char* source) const;
  QString i18np(const char* one, const char* other, std::int64_t count) const;

  // The desktop's notifications for what the screens show at once (the focus timer); null when the
  // service could not start, and in tests and the gallery unless they give one.
  NotificationService* notifications() const { return notifications_; }
  // Set once by the host; no service means no notification service answered at start.
  void setNotifications(NotificationService* notifications) {
    notifications_ = notifications;
    notificationsAvailable_ = notifications != nullptr;
  }

  // Whether reminders go on while the window is closed; null where no reminder agent can be started.
  BackgroundReminders* backgroundReminders() const { return backgroundReminders_; }
  void setBackgroundReminders(BackgroundReminders* reminders) { backgroundReminders_ = reminders; }

  // The calendar account's rounds; none where nothing runs them (the gallery, most tests).
  CalendarSyncControl* calendarSync() const { return calendarSync_; }
  void setCalendarSync(CalendarSyncControl* control) { calendarSync_ = control; }
  // The data directory, set once by the host; empty in tests and the gallery, whose calendar exports
  // then keep no revision stamps.
  const std::filesystem::path& dataDirectory() const { return dataDirectory_; }
  void setDataDirectory(std::filesystem::path directory) { dataDirectory_ = std::move(directory); }

  // Numbers, dates and times of day in the language in effect.
  const LocalizedFormatting& formatting() const { return formatting_; }
  QString timeOfDay(int hour, int minute) const;
  // Set once by the host from the desktop's clock preference; times of day follow it.
  void setDesktopUses24Hour(bool uses24Hour) {
    desktopUses24Hour_ = uses24Hour;
    formatting_.setDesktopUses24Hour(uses24Hour);
  }
  // Whether a notification service answered at start. Tests and the gallery, which run without one,
  // say which case they show.
  bool notificationsAvailable() const { return notificationsAvailable_; }
  void setNotificationsAvailable(bool available) { notificationsAvailable_ = available; }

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

 Q_SIGNALS:
  void changed();              // the state changed: records, settings or choices
  void themeChanged();         // a new theme is in effect
  void calendarSyncChanged();  // the calendar account's status changed

 private:
  void onStateChanged();
  void stepHistory(bool back);

  AppState& state_;
  AppState::ListenerId listener_;
  ui::Theme theme_;
  ui::MinuteClock minuteClock_;
  LocalizedFormatting formatting_;
  bool desktopUses24Hour_ = false;
  std::filesystem::path dataDirectory_;
  bool notificationsAvailable_ = true;
  NotificationService* notifications_ = nullptr;
  BackgroundReminders* backgroundReminders_ = nullptr;
  CalendarSyncControl* calendarSync_ = nullptr;
  ui::WindowServices* windowServices_ = nullptr;
};

}  // namespace orvane
