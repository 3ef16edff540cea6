#pragma once
// What a calendar file needs to tell its readers what changed since it was last written: for each
// event id a digest of the event's content, its revision number and when that revision was made.
// Kept beside the data, so that every export of the data set counts revisions the same way.

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace orvane {

struct EventStamp {
  std::uint64_t digest = 0;
  std::int64_t sequence = 0;    // SEQUENCE: 0 at first, one more at each change
  std::int64_t modifiedAt = 0;  // DTSTAMP and LAST-MODIFIED, in seconds since 1970 (UTC)
};

class EventStamps {
 public:
  static constexpr const char* kFileName = "calendar-stamps.json";

  // The stamps kept in `file`; none when it is missing or cannot be read (every event then starts
  // again at revision 0, which readers take as a new event only when they never saw it).
  static EventStamps read(const std::filesystem::path& file);
  // Raises StorageError when the file cannot be written; a failure leaves the earlier file whole.
  void write(const std::filesystem::path& file) const;

  // The stamp of the event `uid` whose content now has `digest`: kept while the content is the same,
  // otherwise a new revision made at `now`.
  const EventStamp& stamp(const std::string& uid, std::uint64_t digest, std::int64_t now);
  // Forgets the events not stamped since the last call, so that removed records leave no trace.
  void keepOnlyStamped();

 private:
  std::map<std::string, EventStamp> byUid_;
  std::set<std::string> stamped_;
};

// FNV-1a: the same digest on every machine and in every run, unlike std::hash.
std::uint64_t contentDigest(std::string_view text);

}  // namespace orvane
