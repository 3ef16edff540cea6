#include "platform/program_clock.h"

#include <QDateTime>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

namespace orvane::platform {
namespace {

// A rewrite in place is seen half done at times (the file emptied, not yet written): the time read
// before it stands until the file reads whole again.
LocalDateTime readClockFile(const std::filesystem::path& file) {
  static std::mutex mutex;
  static std::optional<LocalDateTime> lastRead;
  std::ifstream in(file);
  std::string text;
  std::getline(in, text);
  const std::lock_guard lock(mutex);
  try {
    lastRead = parseTimestamp(text);
  } catch (const std::exception&) {
    if (!lastRead) lastRead = systemNow();
  }
  return *lastRead;
}

}  // namespace

std::optional<std::filesystem::path> clockFile() {
  const char* file = std::getenv("ORVANE_CLOCK_FILE");
  if (!file || !*file) return std::nullopt;
  return std::filesystem::path(file);
}

Clock programClock() {
  const auto file = clockFile();
  if (!file) return systemNow;
  return [file = *file] { return readClockFile(file); };
}

std::function<qint64()> programMsecs() {
  if (!clockFile()) return &QDateTime::currentMSecsSinceEpoch;
  return [clock = programClock()] {
    return std::chrono::floor<std::chrono::milliseconds>(instantOf(clock())).time_since_epoch().count();
  };
}

}  // namespace orvane::platform
