#pragma once
// Tells when something in the data directory may have changed: the database written in place, a file
// put in its place, the preferences replaced. The operating system reports it; nothing is polled.

#include <QFileSystemWatcher>
#include <QObject>
#include <filesystem>

namespace orvane::platform {

class DataDirectoryWatch : public QObject {
  Q_OBJECT

 public:
  // Watches `dataDir` and the file `databaseName` in it.
  DataDirectoryWatch(const std::filesystem::path& dataDir, const char* databaseName,
                     QObject* parent = nullptr);

 Q_SIGNALS:
  // Also for this program's own writes: listeners check what really changed.
  void changed();

 private:
  void onDirectoryChanged();

  QString databaseFile_;
  QFileSystemWatcher watcher_;
};

}  // namespace orvane::platform
