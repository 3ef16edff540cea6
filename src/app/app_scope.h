#pragma once
// How screens reach the one AppState: the scope re-emits every change of the state as `changed()`
// and carries the theme in effect.

#include <QObject>
#include <QString>

#include "state/app_state.h"
#include "ui/theme.h"

namespace orvane {

class AppScope : public QObject {
  Q_OBJECT

 public:
  explicit AppScope(AppState& state, QObject* parent = nullptr);
  ~AppScope() override;

  AppState& state() const { return state_; }
  const ui::Theme& theme() const { return theme_; }
  void setTheme(const ui::Theme& theme);

  bool isSpanish() const { return state_.languageCode() == "es"; }
  // The English or the Spanish form of a text, by the language in effect.
  QString text(const char* english, const char* spanish) const;

 Q_SIGNALS:
  void changed();       // the state changed: records, settings or choices
  void themeChanged();  // a new theme is in effect

 private:
  AppState& state_;
  AppState::ListenerId listener_;
  ui::Theme theme_;
};

}  // namespace orvane
