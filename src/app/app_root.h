#pragma once
// The main window: title, theme, palette and language follow the state, and any change of them
// switches the whole window at once (themes with a short cross-fade).

#include <QMainWindow>
#include <QPointer>
#include <QTranslator>

#include "ui/theme.h"
#include "ui/window_services.h"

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
class MessageBar;
class PageStack;
}  // namespace ui

class AppRoot : public QMainWindow, private ui::WindowServices {
  Q_OBJECT

 public:
  static constexpr int kThemeFadeMilliseconds = 200;

  AppRoot(AppScope& scope, platform::SystemColorScheme& systemScheme, QWidget* parent = nullptr);
  ~AppRoot() override;

  screens::HomeShell* shell() const { return shell_; }
  ui::PageStack* pageStack() const { return pageStack_; }
  ui::MessageBar* messageBar() const { return messageBar_; }

 protected:
  // Minimised, nothing on screen follows the clock: it is paused, and caught up on restore.
  void changeEvent(QEvent* event) override;
  // A page on top holding unsaved work (an editor's draft, a running session) is asked first.
  void closeEvent(QCloseEvent* event) override;

 private:
  void showMessage(const QString& message) override;
  void showChangeMessage(const QString& message, std::function<void()> undo) override;
  void pushPage(QWidget* page) override;
  bool closePage(QWidget* page) override;

  void applyState();
  void applyLanguage();
  ui::Brightness brightnessInEffect() const;
  void fadeFromSnapshot();
  // Keeps the last controls of the page in front clear of a message: the page area ends above it.
  void keepClearOfMessages();

  AppScope& scope_;
  platform::SystemColorScheme& systemScheme_;
  screens::HomeShell* shell_ = nullptr;
  ui::PageStack* pageStack_ = nullptr;
  ui::MessageBar* messageBar_ = nullptr;
  QPointer<QLabel> fade_;
  int messageRoom_ = 0;
  bool themed_ = false;
  QTranslator qtTexts_;
  QString qtTextsLanguage_ = QStringLiteral("en");
};

}  // namespace orvane
