#pragma once
// The main window on its settings page, over a fresh state whose reminders are recorded.

#include <QApplication>
#include <QTest>
#include <memory>

#include "app/app_root.h"
#include "platform/system_color_scheme.h"
#include "screens/settings/settings_screen.h"
#include "screens/shell/home_shell.h"
#include "support/recording_reminders.h"
#include "support/state_harness.h"
#include "ui/app_scope.h"
#include "ui/dialog_seam.h"
#include "ui/message_bar.h"

namespace orvane::testing {

struct SettingsFixture {
  static constexpr int kSettings = 4;

  explicit SettingsFixture(int width = 1280, int height = 900)
      : harness(std::chrono::local_days{std::chrono::year{2026} / 3 / 5} + std::chrono::hours{16}) {
    ui::clearDialogAnswers();
    harness.load(&reminders);
    scope = std::make_unique<AppScope>(*harness.state);
    window = std::make_unique<AppRoot>(*scope, systemScheme);
    window->resize(width, height);
    window->show();
    window->shell()->select(kSettings);
    QApplication::processEvents();
  }

  AppState& state() { return *harness.state; }
  template <typename T>
  T* find(const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  // The message on show, closed so that the next one can be read.
  QString takeMessage() {
    auto* bar = find<ui::MessageBar>("messageBar");
    const QString message = bar->currentMessage();
    bar->closeCurrent();
    return message;
  }
  void click(const char* name) {
    auto* widget = find<QWidget>(name);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }

  StateHarness harness;
  RecordingReminders reminders;
  platform::SystemColorScheme systemScheme{QDBusConnection(QStringLiteral("orvane-no-bus"))};
  std::unique_ptr<AppScope> scope;
  std::unique_ptr<AppRoot> window;
};

}  // namespace orvane::testing
