#pragma once
// What every widget reads: the one AppState, whose every change the scope re-emits as `changed()`, the
// theme in effect, the one clock that texts relative to now follow, and the texts and formats of the
// language in effect. The window's and the host's services are reached through `services()`.
// The state is only declared here, so that a change to it rebuilds only what reads it.

#include <QObject>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "i18n/localized_formatting.h"
#include "ui/minute_clock.h"
#include "ui/theme.h"

namespace orvane {

class AppServices;
class AppState;

class AppScope : public QObject {
  Q_OBJECT

 public:
  explicit AppScope(AppState& state);
  // With the formatting of the state's language already made (at start, on another thread, with the
  // desktop's clock preference), and the data directory; tests and the gallery have none, and their
  // calendar exports then keep no revision stamps.
  AppScope(AppState& state, LocalizedFormatting formatting, std::filesystem::path dataDirectory = {});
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

  // Numbers, dates and times of day in the language in effect; times of day follow the desktop's
  // clock preference in every language.
  const LocalizedFormatting& formatting() const { return formatting_; }
  QString timeOfDay(int hour, int minute) const;

  // The message bar, undo and redo, the pages on top of the shell, and what the host started.
  AppServices& services() const { return *services_; }

 Q_SIGNALS:
  void changed();       // the state changed: records, settings or choices
  void themeChanged();  // a new theme is in effect

 private:
  void onStateChanged();

  AppState& state_;
  std::uint64_t listener_;  // the state's ListenerId
  ui::Theme theme_;
  ui::MinuteClock minuteClock_;
  LocalizedFormatting formatting_;
  std::unique_ptr<AppServices> services_;
};

}  // namespace orvane
