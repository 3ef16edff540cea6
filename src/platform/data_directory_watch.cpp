#include "platform/data_directory_watch.h"
#include "platform/utf8.h"

namespace orvane::platform {
namespace {

QString pathText(const std::filesystem::path& path) {
  return fromUtf8(path.string());
}

}  // namespace

DataDirectoryWatch::DataDirectoryWatch(const std::filesystem::path& dataDir, const char* databaseName,
                                       QObject* parent)
    : QObject(parent), databaseFile_(pathText(dataDir / databaseName)) {
  watcher_.addPath(pathText(dataDir));
  watcher_.addPath(databaseFile_);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &DataDirectoryWatch::changed);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &DataDirectoryWatch::onDirectoryChanged);
}

void DataDirectoryWatch::onDirectoryChanged() {
  // A watch follows the file it was set on; once another file has taken the name, the new one must be
  // watched instead (the old one may live on, still open, unnoticed).
  watcher_.removePath(databaseFile_);
  watcher_.addPath(databaseFile_);
  Q_EMIT changed();
}

}  // namespace orvane::platform
