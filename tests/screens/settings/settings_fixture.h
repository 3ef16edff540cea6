#pragma once
// The main window on its settings page, over a fresh state whose reminders are recorded.

#include "screens/settings/settings_screen.h"
#include "ui/dialog_seam.h"
#include "ui/window_fixture.h"

namespace orvane::testing {

struct SettingsFixture : WindowFixture {
  explicit SettingsFixture(int width = 1280, int height = 900)
      : WindowFixture({.width = width,
                       .height = height,
                       .now = LocalDateTime{std::chrono::local_days{std::chrono::year{2026} / 3 / 5}} +
                              std::chrono::hours{16},
                       .recordReminders = true,
                       .page = ui::Destination::settings}) {}
};

}  // namespace orvane::testing
