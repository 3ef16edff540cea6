#pragma once
// The main window over a fresh state, as the program shows it, for widget tests; and the waits and
// readers those tests share.

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "app/app_root.h"
#include "platform/system_color_scheme.h"
#include "screens/shell/home_shell.h"
#include "support/recording_reminders.h"
#include "support/state_harness.h"
#include "support/wait_until.h"
#include "ui/app_scope.h"
#include "ui/destination.h"
#include "ui/message_bar.h"

namespace orvane::testing {

// The demo day of the window tests: Wednesday 11 March 2026, 16:00.
inline const LocalDateTime kDemoMoment =
    LocalDateTime{std::chrono::local_days{std::chrono::year{2026} / 3 / 11}} + std::chrono::hours{16};

struct WindowOptions {
  int width = 1280;
  int height = 800;
  LocalDateTime now = kDemoMoment;
  // The state's reminders go to `reminders` of the fixture, recorded.
  bool recordReminders = false;
  // Times of day on the 24-hour clock in every language, as the desktop may ask.
  bool desktopUses24Hour = false;
  // The page shown once the window is up.
  std::optional<ui::Destination> page{};
  // Runs on the loaded state before the window is built: records and choices the window opens with.
  std::function<void(StateHarness&)> seed{};
};

struct WindowFixture {
  explicit WindowFixture(WindowOptions options) : harness(options.now) {
    harness.load(options.recordReminders ? &reminders : nullptr);
    if (options.seed) options.seed(harness);
    LocalizedFormatting formatting(harness.state->languageCode());
    formatting.setDesktopUses24Hour(options.desktopUses24Hour);
    scope = std::make_unique<AppScope>(*harness.state, std::move(formatting));
    window = std::make_unique<AppRoot>(*scope, systemScheme);
    window->show();
    window->activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(window.get()));
    resize(options.width, options.height);
    if (options.page) shell().select(*options.page);
    QApplication::processEvents();
  }
  explicit WindowFixture(int width = 1280, int height = 800)
      : WindowFixture(WindowOptions{.width = width, .height = height}) {}

  void resize(int width, int height) {
    window->resize(width, height);
    QApplication::processEvents();
  }

  AppState& state() { return *harness.state; }
  screens::HomeShell& shell() { return *window->shell(); }
  template <typename T>
  T* find(const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  void click(const char* name) {
    auto* widget = find<QWidget>(name);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }

  // The message on show in the message bar; empty when none is.
  QString message() const { return window->messageBar()->currentMessage(); }
  // The message on show, closed so that the next one can be read.
  QString takeMessage() {
    const QString shown = message();
    window->messageBar()->closeCurrent();
    return shown;
  }
  void closeMessages() {
    while (!message().isEmpty()) window->messageBar()->closeCurrent();
  }

  StateHarness harness;
  RecordingReminders reminders;
  // Never connected: the tests do not ask the desktop they run on.
  platform::SystemColorScheme systemScheme{QDBusConnection(QStringLiteral("orvane-no-bus"))};
  std::unique_ptr<AppScope> scope;
  std::unique_ptr<AppRoot> window;
};

}  // namespace orvane::testing
