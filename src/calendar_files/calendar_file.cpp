/*
 * Both exports run through exportWith, which reads the stamps, builds the text, hands it to the
 * caller's write step and then saves the stamps, all under one lock. The text export passes an
 * empty write step and tolerates stamps that cannot be saved. The file export writes the file in
 * that step and lets either failure through.
 */
#include "calendar_files/calendar_file.h"

#include <mutex>

#include "backup/text_files.h"
#include "calendar_files/calendar_export.h"
#include "calendar_files/event_stamps.h"
#include "models/errors.h"

namespace orvane {
namespace {

// The window writes its live file on a worker thread while the student may export by hand.
std::mutex stampsMutex;

enum class StampsWrite { required, whenPossible };

template <typename Write>
std::string exportWith(const CalendarContent& content, LocalDateTime now,
                       const std::filesystem::path& dataDirectory, StampsWrite stampsWrite, Write&& write) {
  // Held from reading the stamps to saving them: two interleaved exports would count from the same
  // revisions, and the later save would drop the earlier one's changes.
  const std::lock_guard lock(stampsMutex);
  // Without a data directory (tests, the gallery) every event is at its first revision.
  const std::filesystem::path stampsFile =
      dataDirectory.empty() ? std::filesystem::path() : dataDirectory / EventStamps::kFileName;
  EventStamps stamps = stampsFile.empty() ? EventStamps() : EventStamps::read(stampsFile);
  std::string text = exportCalendar(content, now, stamps);
  // Comes before the stamps are saved, so that a throw here leaves no revision counted for a
  // calendar that was never written.
  write(text);
  try {
    if (!stampsFile.empty()) stamps.write(stampsFile);
  } catch (const StorageError&) {
    if (stampsWrite == StampsWrite::required) throw;
  }
  return text;
}

}  // namespace

std::filesystem::path liveCalendarFile(const std::filesystem::path& dataDirectory,
                                       const std::string& chosenPath) {
  return chosenPath.empty() ? dataDirectory / kLiveCalendarFileName : std::filesystem::path(chosenPath);
}

std::string exportCalendarText(const CalendarContent& content, LocalDateTime now,
                               const std::filesystem::path& dataDirectory) {
  return exportWith(content, now, dataDirectory, StampsWrite::whenPossible, [](const std::string&) {});
}

void writeCalendarFile(const CalendarContent& content, LocalDateTime now,
                       const std::filesystem::path& dataDirectory, const std::filesystem::path& file) {
  exportWith(content, now, dataDirectory, StampsWrite::required,
             [&file](const std::string& text) { writeTextFile(file, text); });
}

}  // namespace orvane
