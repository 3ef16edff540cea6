// The dashboard's own views: the welcome panel of a first start (no course yet), and the whole length
// of the dashboard over the demo data, which the window shows only in part.

#include <QApplication>
#include <QTemporaryDir>

#include "demo_data.h"
#include "gallery_shot.h"
#include "screens/dashboard/dashboard_screen.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "storage/app_database.h"
#include "ui/app_scope.h"

namespace orvane::gallery {

namespace {

void saveAtWidths(const GalleryShot& shot, screens::dashboard::DashboardScreen& dashboard,
                  const QString& view, bool wholeLength) {
  for (const WindowSize& size : kWindowSizes) {
    const int width = size.width > kBesideSideBar ? kBesideSideBar : size.width;
    dashboard.resize(width, size.height);
    dashboard.show();
    QApplication::processEvents();
    if (wholeLength) {
      dashboard.resize(width, dashboard.widget()->heightForWidth(width));
      QApplication::processEvents();
    }
    shot.save(dashboard, shot.fileName(view, size.name));
  }
  dashboard.hide();
}

}  // namespace

void renderDashboardViews(const GalleryShot& shot) {
  screens::dashboard::DashboardScreen demo(shot.scope);
  saveAtWidths(shot, demo, QStringLiteral("dashboard-whole"), true);

  QTemporaryDir data;
  const std::unique_ptr<AppDatabase> empty = AppDatabase::open(data.path().toStdString());
  MemoryPreferenceStore preferences;
  AppState state(*empty, preferences, nullptr, [] { return demoNow(); });
  state.load();
  state.setLanguage(shot.scope.state().languageCode());
  AppScope scope(state, shot.formatting());
  scope.setTheme(shot.scope.theme());
  screens::dashboard::DashboardScreen welcome(scope);
  saveAtWidths(shot, welcome, QStringLiteral("dashboard-welcome"), false);
}

}  // namespace orvane::gallery
