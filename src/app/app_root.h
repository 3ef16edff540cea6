#pragma once
// The main window: title, theme, palette and language follow the state, and any change of them
// switches the whole window at once (themes with a short cross-fade).

#include <QMainWindow>
#include <QPointer>
#include <QTranslator>

#include "ui/theme.h"

class QLabel;

namespace orvane {

class AppScope;

namespace platform {
class SystemColorScheme;
}
namespace screens {
class HomeShell;
}
namespace ui {
class PageStack;
}

class AppRoot : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kThemeFadeMilliseconds = 200;

  AppRoot(AppScope& scope, platform::SystemColorScheme& systemScheme, QWidget* parent = nullptr);

  screens::HomeShell* shell() const { return shell_; }
  ui::PageStack* pageStack() const { return pageStack_; }

 private:
  void applyState();
  void applyLanguage();
  ui::Brightness brightnessInEffect() const;
  void fadeFromSnapshot();

  AppScope& scope_;
  platform::SystemColorScheme& systemScheme_;
  screens::HomeShell* shell_ = nullptr;
  ui::PageStack* pageStack_ = nullptr;
  QPointer<QLabel> fade_;
  bool themed_ = false;
  QTranslator qtTexts_;
  bool qtTextsInSpanish_ = false;
};

}  // namespace orvane
