// The restore points dialog, over demo data of its own with points of every kind and one damaged.

#include <QTemporaryDir>

#include "app/app_root.h"
#include "demo_data.h"
#include "gallery_shot.h"
#include "screens/settings/restore_points_dialog.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "storage/app_database.h"
#include "ui/app_scope.h"

namespace orvane::gallery {

// Plays three days in the life of a separate database, so that restore points gather at different
// times, then pictures the dialog that lists them.
void renderRestorePointsViews(const GalleryShot& shot) {
  using namespace std::chrono;
  QTemporaryDir dir;
  const std::filesystem::path data = dir.path().toStdString();
  const auto database = AppDatabase::open(data);
  fillDemoData(*database);
  MemoryPreferenceStore preferences;
  LocalDateTime now = demoNow() - days{2};
  // The clock is captured by reference, so moving `now` on between the steps changes the time the
  // state sees.
  AppState state(*database, preferences, nullptr, [&] { return now; });
  RestorePoints points(*database, data);
  state.setRestorePoints(&points);
  state.load();
  state.setLanguage(shot.scope.state().languageCode());

  // The steps run on 9 March at 16:20, 10 March at 16:20, 11 March at 12:20 and 14:20, all before
  // the demo clock. Deleting everything comes last, because the earlier steps need the data.
  state.generatePlan();
  now += days{1};
  state.deleteCourse(state.courses()->front().id);
  now += hours{20};
  state.restoreBackup(state.exportBackup());
  now += hours{2};
  state.deleteAllData();
  const auto all = points.list();
  // Cutting the last listed point to 4096 bytes makes the damaged entry; this needs at least one
  // point in the list.
  std::filesystem::resize_file(points.folder() / (all.back().point.name + RestorePoints::kFileExtension),
                               4096);

  AppScope scope(state, shot.formatting());
  scope.setTheme(shot.scope.theme());
  screens::RestorePointsDialog dialog(scope, &shot.window);
  dialog.show();
  shot.save(dialog, shot.fileName(QStringLiteral("restore-points")));
}

}  // namespace orvane::gallery
