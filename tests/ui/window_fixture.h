#pragma once
// A main window over a fresh state, as the program shows it, for widget tests.

#include <QApplication>
#include <QTest>
#include <memory>

#include "app/app_root.h"
#include "ui/app_scope.h"
#include "platform/system_color_scheme.h"
#include "screens/shell/home_shell.h"
#include "support/state_harness.h"

namespace orvane::testing {

struct WindowFixture {
  explicit WindowFixture(int width = 1280, int height = 800)
      : harness(std::chrono::local_days{std::chrono::year{2026} / 3 / 11} + std::chrono::hours{16}) {
    harness.load();
    scope = std::make_unique<AppScope>(*harness.state);
    window = std::make_unique<AppRoot>(*scope, systemScheme);
    window->show();
    window->activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(window.get()));
    resize(width, height);
  }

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

  StateHarness harness;
  // Never connected: the tests do not ask the desktop they run on.
  platform::SystemColorScheme systemScheme{QDBusConnection(QStringLiteral("orvane-no-bus"))};
  std::unique_ptr<AppScope> scope;
  std::unique_ptr<AppRoot> window;
};

}  // namespace orvane::testing
