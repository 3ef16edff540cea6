#pragma once
// The main window on its settings page, over a fresh state whose reminders are recorded.

#include <filesystem>

#include "screens/settings/settings_screen.h"
#include "ui/dialog_seam.h"
#include "ui/window_fixture.h"

namespace orvane::testing {

// A path as the window's file dialogs and messages hold it.
inline QString pathText(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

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
