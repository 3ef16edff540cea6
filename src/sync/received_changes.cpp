/*
 * Carries out the receiving side of a sync round. fetchChanges compares the server's listing with
 * the stored etags and reads what differs, without touching the state. applyChanges passes the
 * result through a Receiver, which changes the state and then works out the sync state to store.
 * advanceSyncToken comes last, once the round's own writes are stored, and moves the token only if
 * nothing unknown happened on the server meanwhile.
 */
#include "sync/received_changes.h"

#include <unordered_map>
#include <unordered_set>

#include "calendar_files/calendar_content.h"
#include "calendar_files/calendar_events.h"
#include "sync/published_resources.h"
#include "sync/received_records.h"
#include "sync/server_listing.h"

namespace orvane {
namespace {

// Used for texts we stored or built ourselves, where one that cannot be read simply counts as
// having none to compare with.
std::optional<ReceivedEntry> readable(std::string_view data) {
  try {
    return readEntry(data);
  } catch (const EntryError&) {
    return std::nullopt;
  }
}

// The digest of each record's resource as it would be sent now.
std::unordered_map<std::string, std::uint64_t> digestsOf(PublishedCalendar& published) {
  std::unordered_map<std::string, std::uint64_t> digests;
  for (const PublishedResource& resource : published.resources())
    digests.emplace(resource.uid, resource.digest);
  return digests;
}

// Lives for one round: construct it before the state changes, call changed() and deleted() inside
// the change, then kept() once, and read the report last. The pointers in byUrl_ lead into byUid_,
// whose entries must therefore stay in place.
class Receiver {
 public:
  Receiver(AppState& state, std::vector<SyncResource> stored)
      : state_(state), records_(state, report_), dataSetId_(state.dataSetId()) {
    // Digests of the planner as it stood before the round, so that changes taken in from the
    // server do not later pass for changes made here.
    PublishedCalendar before(calendarContentOf(state), state.now());
    digestsBefore_ = digestsOf(before);
    for (SyncResource& resource : stored) byUid_.emplace(resource.uid, std::move(resource));
    for (const auto& [uid, resource] : byUid_) byUrl_.emplace(resource.href, &resource);
  }

  void changed(const ReadResource& resource);
  void deleted(const SyncResource& last);
  // The sync state of every resource read: the server's version, and whether ours goes again.
  std::vector<SyncResource> kept();
  const std::vector<std::string>& removed() const { return removed_; }
  ReceivedReport& report() { return report_; }

 private:
  struct Read {
    SyncResource state;
    ReceivedEntry entry;
    bool planned = false;  // a class or exam: edited in the planner only
  };
  void unreadable(EntryProblem problem);
  bool changedHere(const SyncResource& last) const;

  AppState& state_;
  ReceivedReport report_;
  // Holds on to report_, which is declared above it and so is already constructed.
  ReceivedRecords records_;
  std::string dataSetId_;
  std::unordered_map<std::string, std::uint64_t> digestsBefore_;
  std::unordered_map<std::string, SyncResource> byUid_;
  std::unordered_map<std::string, const SyncResource*> byUrl_;
  // Resources of ours that could not be read; kept() returns them without comparing them to
  // anything.
  std::vector<SyncResource> spoiled_;
  std::vector<Read> read_;
  std::vector<std::string> removed_;
};

void Receiver::unreadable(EntryProblem problem) {
  report_.notes.push_back(
      ReceivedNote{ReceivedNoteReason::unreadable,
                   {},
                   std::string(entryProblemText(problem, Catalogue(state_.languageCode())))});
}

// A record that is no longer published has no digest and counts as changed here, as does one whose
// stored digest is 0.
bool Receiver::changedHere(const SyncResource& last) const {
  const auto now = digestsBefore_.find(last.uid);
  return now == digestsBefore_.end() || now->second != last.digest;
}

// Takes in one resource that is new or differs on the server. The UID decides which record it
// belongs to, and the copy last synced serves as the base that tells the phone's changes from
// ours.
void Receiver::changed(const ReadResource& resource) {
  ReceivedEntry entry;
  try {
    // The size is checked before parsing, so an oversized text costs no parsing work.
    if (resource.data.size() > kLargestResource) throw EntryError{EntryProblem::tooLong};
    entry = readEntry(resource.data);
  } catch (const EntryError& error) {
    unreadable(error.problem);
    // Ours spoiled there: the next send puts it back, and the copy last synced stays the base.
    if (const auto ours = byUrl_.find(resource.url); ours != byUrl_.end())
      spoiled_.push_back(SyncResource{ours->second->uid, resource.url, resource.etag, 0,
                                      ours->second->sequence, ours->second->sent});
    return;
  }
  const auto found = byUid_.find(entry.uid);
  const SyncResource* last = found == byUid_.end() ? nullptr : &found->second;
  // The digest starts at 0 and is filled in by kept() if both sides agree. The sequence never
  // falls below the stored one: 3 from the server and 5 stored gives 5.
  SyncResource state{
      entry.uid,    resource.url, resource.etag, 0, std::max(entry.sequence, last ? last->sequence : 0),
      resource.data};
  const std::optional<EventRecord> record = recordOfEventUid(entry.uid, dataSetId_);
  if (!record) {
    // Another data set's (another computer's, or one restored over): never a to-do of the phone's.
    if (isPlannerUid(entry.uid)) return;
    // Kept under its own UID, which no record has, so the send replaces it by the task's own resource.
    if (entry.todo && !last && records_.todoAdded(entry)) read_.push_back(Read{state, entry, false});
    return;
  }
  const std::optional<ReceivedEntry> base = last ? readable(last->sent) : std::nullopt;
  // A session that comes back as a to-do, or a task as an event, changes no record; it is still
  // put in read_, where the comparison in kept() fails and ours is sent again.
  if (record->kind == "session" && !entry.todo) records_.sessionChanged(record->id, entry, base);
  if (record->kind == "task" && entry.todo) records_.taskChanged(record->id, entry, base);
  read_.push_back(Read{state, entry, record->kind == "class" || record->kind == "exam"});
}

// Handles a stored resource that is gone from the server. Its sync state is dropped whatever its
// kind, while a session or task changed here since the last sync survives the deletion.
void Receiver::deleted(const SyncResource& last) {
  removed_.push_back(last.uid);
  const std::optional<EventRecord> record = recordOfEventUid(last.uid, dataSetId_);
  if (!record) return;
  if (record->kind == "session") records_.sessionDeleted(record->id, changedHere(last));
  if (record->kind == "task") records_.taskDeleted(record->id, changedHere(last));
  // The student is told only if the class or exam was still published before the round; if it had
  // been removed here too, there is nothing to explain.
  if ((record->kind == "class" || record->kind == "exam") && digestsBefore_.contains(last.uid))
    if (const auto entry = readable(last.sent))
      report_.notes.push_back(ReceivedNote{ReceivedNoteReason::editedInPlanner, entry->summary, {}});
}

// Rebuilds what would be published after the changes and compares it with each resource read. It
// moves the states out of read_ and may add notes to the report, so it is called once and before
// the report is taken.
std::vector<SyncResource> Receiver::kept() {
  PublishedCalendar after(calendarContentOf(state_), state_.now());
  std::unordered_map<std::string, const PublishedResource*> published;
  for (const PublishedResource& resource : after.resources()) published.emplace(resource.uid, &resource);
  std::vector<SyncResource> kept = spoiled_;
  for (Read& read : read_) {
    const auto ours = published.find(read.state.uid);
    // Where ours says the same as the server's copy, that copy stays, with all the phone added to it;
    // otherwise the next send puts ours over it (a digest of 0 never matches).
    if (ours != published.end()) {
      // Our version goes through the same writing and reading as the server's, so both are
      // compared in the same form. The blank stamp does no harm, as sameMeaning ignores the
      // sequence.
      const auto now = readable(after.text(*ours->second, EventStamp{}));
      if (now && sameMeaning(*now, read.entry))
        read.state.digest = ours->second->digest;
      else if (read.planned)
        report_.notes.push_back(ReceivedNote{ReceivedNoteReason::editedInPlanner, read.entry.summary, {}});
    }
    kept.push_back(std::move(read.state));
  }
  return kept;
}

// `ask`'s answer; a calendar not found there is a calendar gone, named as the student knows it.
template <typename Ask>
auto askCalendar(const SyncedCalendar& calendar, Ask ask) {
  try {
    return ask();
  } catch (const SyncError& error) {
    if (error.problem() == SyncProblem::notFound) throw SyncError(SyncProblem::calendarGone, calendar.name);
    throw;
  }
}

}  // namespace

ServerChanges fetchChanges(AppDatabase& database, HttpClient& http, const SyncedCalendar& calendar) {
  ServerChanges changes;
  changes.stored = database.loadSyncResources(calendar.url);
  const std::string token = database.loadSyncToken(calendar.url);
  const auto sinceToken = [&](const std::string& from) {
    return askCalendar(calendar, [&] { return changesSince(http, calendar.url, from); });
  };
  std::optional<CollectionChanges> since = sinceToken(token);
  bool whole = token.empty();
  // A kept token that gets no answer is retried as an empty one, which asks for the whole
  // calendar. If that gives nothing either, the plain listing below is used and sinceToken stays
  // unset.
  if (!since && !whole) {
    since = sinceToken({});
    whole = true;
  }
  const std::vector<ListedResource> members =
      since ? since->changed : askCalendar(calendar, [&] { return listResources(http, calendar.url); });
  if (since) changes.sinceToken = whole ? std::string() : token;

  std::unordered_map<std::string, const SyncResource*> byUrl;
  for (const SyncResource& resource : changes.stored) byUrl.emplace(resource.href, &resource);
  std::unordered_set<std::string> present;
  std::vector<std::string> changedUrls;
  for (const ListedResource& resource : members) {
    present.insert(resource.url);
    const auto last = byUrl.find(resource.url);
    // A listed resource whose etag equals the stored one is not downloaded again.
    if (last == byUrl.end() || last->second->etag != resource.etag) changedUrls.push_back(resource.url);
  }
  // A whole listing names what exists, so a stored address missing from it is gone. Otherwise the
  // server names the removed addresses, and those we never stored are dropped. `since` has a value
  // in that second branch, because a missing answer sets `whole`.
  if (whole) {
    for (const SyncResource& resource : changes.stored)
      if (!present.contains(resource.href)) changes.gone.insert(resource.href);
  } else {
    for (const std::string& url : since->gone)
      if (byUrl.contains(url)) changes.gone.insert(url);
  }
  changes.read = readResources(http, calendar.url, changedUrls);
  return changes;
}

// Asks again from the same starting point as fetchChanges, so the answer covers both what was read
// and what was sent since.
void advanceSyncToken(AppDatabase& database, HttpClient& http, const SyncedCalendar& calendar,
                      const ServerChanges& changes) {
  if (!changes.sinceToken) return;
  std::optional<CollectionChanges> since;
  try {
    since = changesSince(http, calendar.url, *changes.sinceToken);
  } catch (const SyncError&) {
    return;
  }
  if (!since) return;
  std::unordered_map<std::string, std::string> known;
  // Loaded afresh rather than taken from changes.stored, to include the etags of what the round
  // has just sent.
  for (const SyncResource& resource : database.loadSyncResources(calendar.url))
    known.emplace(resource.href, resource.etag);
  std::unordered_set<std::string> kept;
  for (const auto& [url, etag] : known) kept.insert(url);
  // emplace leaves stored entries alone, so for a resource read as "a1" and then sent as "a2" the
  // newer "a2" counts.
  for (const ReadResource& resource : changes.read) known.emplace(resource.url, resource.etag);
  for (const ListedResource& resource : since->changed)
    if (const auto found = known.find(resource.url); found == known.end() || found->second != resource.etag)
      return;
  // Only addresses still stored matter here: one of them gone means a deletion this round has not
  // handled, so the old token must stay for the next round to see it.
  for (const std::string& url : since->gone)
    if (kept.contains(url)) return;
  database.keepSyncToken(calendar.url, since->syncToken);
}

ReceivedReport applyChanges(AppState& state, AppDatabase& database, const std::string& calendarUrl,
                            const ServerChanges& changes) {
  // Constructed before the change begins, since it records the digests of the untouched state. It
  // gets its own copy of changes.stored, which the loop below still needs.
  Receiver receiver(state, changes.stored);
  // One write, one notification and one undo step for the whole round, however much came.
  state.changeTogether(ChangeKind::calendarChangesReceived, [&] {
    for (const ReadResource& resource : changes.read) receiver.changed(resource);
    for (const SyncResource& last : changes.stored)
      if (changes.gone.contains(last.href)) receiver.deleted(last);
  });
  // After the state's transaction: `database` may be another connection to the same file.
  database.keepSyncResources(calendarUrl, receiver.kept(), receiver.removed());
  // Taken after kept(), which may have added notes.
  return receiver.report();
}

}  // namespace orvane
