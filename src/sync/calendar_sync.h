#pragma once
// One sync round with the account's calendar: every record whose resource differs from what was last
// sent goes as one PUT (If-Match its ETag, or If-None-Match: * when new), every resource whose record
// is gone as one DELETE, all in parallel; the sync state of each resource is kept as its answer comes.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calendar_files/calendar_content.h"
#include "storage/app_database.h"
#include "sync/http_client.h"
#include "sync/published_resources.h"

namespace orvane {

struct SyncReport {
  std::size_t sent = 0;
  std::size_t conflicts = 0;  // 412s left waiting, when the round was asked to leave them
};

// A resource changed on the server since we read it (a 412): left for the caller to read and merge,
// or overwritten with ours once its new version is known.
enum class OnConflict { leave, overwrite };

struct SyncedCalendar {
  std::string url;
  std::string name;
};

class CalendarSync {
 public:
  CalendarSync(AppDatabase& database, HttpClient& http, SyncedCalendar calendar);

  // How many resources a round would send now; asks nothing of the server.
  std::size_t waitingChanges(const CalendarContent& content, LocalDateTime now);

  // Raises the first SyncError of the round after keeping what was sent.
  SyncReport run(const CalendarContent& content, LocalDateTime now, OnConflict onConflict);

 private:
  struct Change;
  struct Outcome;
  std::vector<Change> changes(PublishedCalendar& published);
  Outcome send(const std::vector<Change*>& batch);
  // Reads the server's version of each resource that changed there since our last write; those
  // whose version is now known, to be sent again over it.
  std::vector<Change*> refreshed(const std::vector<Change*>& conflicts);
  SyncError faultOf(const HttpResponse& response, const std::string& url);

  AppDatabase& database_;
  HttpClient& http_;
  SyncedCalendar calendar_;
};

}  // namespace orvane
