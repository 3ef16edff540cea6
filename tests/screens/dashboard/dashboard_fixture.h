#pragma once
// The main window on its dashboard over a small term seeded into the database before the state loads,
// with a clock the test sets (Wednesday 11 March 2026, 16:00 to start with).

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "app/app_root.h"
#include "platform/system_color_scheme.h"
#include "screens/dashboard/dashboard_screen.h"
#include "screens/shell/home_shell.h"
#include "support/records.h"
#include "support/state_harness.h"
#include "ui/app_scope.h"

namespace orvane::testing {

inline const CalendarDay kDashboardToday = std::chrono::local_days{std::chrono::year{2026} / 3 / 11};

struct DashboardFixture {
  explicit DashboardFixture(const std::function<void(AppDatabase&)>& seed = {}, int width = 1280,
                            int height = 1000)
      : harness(LocalDateTime(kDashboardToday) + std::chrono::hours{16}) {
    if (seed) seed(*harness.db);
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
  screens::dashboard::DashboardScreen& dashboard() {
    return *window->findChild<screens::dashboard::DashboardScreen*>();
  }
  template <typename T>
  T* find(const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
  }

  StateHarness harness;
  platform::SystemColorScheme systemScheme{QDBusConnection(QStringLiteral("orvane-no-bus"))};
  std::unique_ptr<AppScope> scope;
  std::unique_ptr<AppRoot> window;
};

}  // namespace orvane::testing
