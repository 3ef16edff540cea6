#pragma once
// Keeps the one state in step with what other programs (the `orvane` companion, a restored file) write
// into the data directory: when the directory watch fires, and when the window becomes active again,
// the state reloads if anything changed outside.

#include <QObject>
#include <filesystem>

#include "platform/data_directory_watch.h"

class QWidget;

namespace orvane {

class AppState;

class OutsideChangeFollower : public QObject {
  Q_OBJECT

 public:
  OutsideChangeFollower(AppState& state, const std::filesystem::path& dataDir, QWidget& window);

  // Reloads the state when another program changed the data. A failed read leaves the state as it was;
  // the change is taken in at the next occasion.
  void check();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AppState& state_;
  platform::DataDirectoryWatch watch_;
};

}  // namespace orvane
