#include "app/outside_change_follower.h"

#include <QEvent>
#include <QWidget>

#include "state/app_state.h"
#include "storage/app_database.h"

namespace orvane {

OutsideChangeFollower::OutsideChangeFollower(AppState& state, const std::filesystem::path& dataDir,
                                             QWidget& window)
    : QObject(&window), state_(state), watch_(dataDir, AppDatabase::kFileName) {
  connect(&watch_, &platform::DataDirectoryWatch::changed, this, &OutsideChangeFollower::check);
  window.installEventFilter(this);
}

void OutsideChangeFollower::check() {
  try {
    state_.reloadIfChangedOutside();
  } catch (const std::exception&) {
    // The file is busy or damaged for the moment; the window keeps showing what it had.
  }
}

bool OutsideChangeFollower::eventFilter(QObject* watched, QEvent* event) {
  // Where the watch sees nothing (a data directory on a network share), a change made meanwhile is
  // still taken in when the user comes back to the window.
  if (event->type() == QEvent::WindowActivate) check();
  return QObject::eventFilter(watched, event);
}

}  // namespace orvane
