#pragma once
// The main window on its dashboard over a small term seeded into the database and loaded, with the
// window fixture's clock (Wednesday 11 March 2026, 16:00 to start with).

#include <QApplication>
#include <functional>

#include "screens/dashboard/dashboard_screen.h"
#include "support/records.h"
#include "ui/window_fixture.h"

namespace orvane::testing {

inline const CalendarDay kDashboardToday = std::chrono::local_days{std::chrono::year{2026} / 3 / 11};

struct DashboardFixture : WindowFixture {
  explicit DashboardFixture(const std::function<void(AppDatabase&)>& seed = {}, int width = 1280,
                            int height = 1000)
      : WindowFixture(width, height) {
    if (!seed) return;
    seed(*harness.db);
    state().load();
    QApplication::processEvents();
  }

  screens::dashboard::DashboardScreen& dashboard() {
    return *window->findChild<screens::dashboard::DashboardScreen*>();
  }
};

}  // namespace orvane::testing
