// Noticing what other programs (the `orvane` companion, a restored file) did to the database while
// this one keeps it open.

#include "models/errors.h"
#include "storage/app_database.h"

namespace orvane {

void AppDatabase::readConsistently(const std::function<void()>& read) {
  if (fileReplaced()) {
    connection_.reopen();
    configure();
  }
  // A deferred transaction holds the file's shared lock from its first read to the end, so no other
  // program's write lands between the reads.
  connection_.execute("BEGIN");
  std::int64_t version = 0;
  try {
    version = dataVersion();
    read();
  } catch (...) {
    try {
      connection_.execute("ROLLBACK");
    } catch (const StorageError&) {
      // SQLite may have ended the transaction itself after the failure.
    }
    throw;
  }
  connection_.execute("COMMIT");
  // Only now: after a failed read the change still counts as not taken in.
  seenDataVersion_ = version;
  releaseMappedFile();
}

bool AppDatabase::changedOutside() {
  return fileReplaced() || dataVersion() != seenDataVersion_;
}

bool AppDatabase::fileReplaced() const {
  // A missing file is not a replacement: the open one is kept rather than an empty one created.
  const std::optional<FileStamp> current = stampOf(file_);
  return current && openedFile_ && !current->sameFileAs(*openedFile_);
}

std::int64_t AppDatabase::dataVersion() {
  // Changes with every commit of another connection to the file, never with this connection's own.
  SqliteStatement statement = connection_.prepare("PRAGMA data_version");
  statement.step();
  return statement.requireInt(0);
}

}  // namespace orvane
