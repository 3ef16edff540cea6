/*
 * Compares the resources built from the records with the state stored after earlier rounds, and
 * turns each difference into a Change. These go out as one batch of conditional requests, whose
 * answers are sorted into an Outcome: stored, removed, in conflict, or a fault. When conflicts are
 * to be overwritten, their current ETags are read and those changes are sent a second time.
 * Batches and conflicts are pointers into the one list of changes, so that list must outlive them
 * and keep its size. The sync state is written after both sends and before a fault is thrown.
 */
#include "sync/calendar_sync.h"

#include <cctype>
#include <unordered_map>

#include "calendar_files/ical_values.h"
#include "sync/calendar_discovery.h"

namespace orvane {
namespace {

// A resource's file name: its UID with what a path should not carry replaced.
std::string fileNameOf(const std::string& uid) {
  std::string name = uid;
  // The cast matters: isalnum is undefined for a negative char, which bytes above 127 can be. For
  // example "a/b@c" becomes "a_b_c".
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.') c = '_';
  return name + ".ics";
}

std::string collectionOf(const std::string& url) {
  return url.ends_with('/') ? url : url + "/";
}

bool succeeded(long status) {
  return status >= 200 && status < 300;
}

}  // namespace

struct CalendarSync::Change {
  std::string uid;
  const PublishedResource* published = nullptr;  // none: the record is gone, its resource goes too
  std::string url;
  std::string etag;  // the version our write expects to replace
  bool onServer = false;
  std::int64_t sequence = 0;
  std::string text;
  std::string lastCopy;  // the resource as last synced, whose additions of the phone go with ours
};

struct CalendarSync::Outcome {
  std::vector<SyncResource> sent;
  std::vector<std::string> removed;
  std::vector<Change*> conflicts;
  std::optional<SyncError> fault;
};

CalendarSync::CalendarSync(AppDatabase& database, HttpClient& http, SyncedCalendar calendar)
    : database_(database), http_(http), calendar_(std::move(calendar)) {}

// Each Change keeps a pointer to its published resource, so `published` must stay alive and
// unchanged while the list is in use.
std::vector<CalendarSync::Change> CalendarSync::changes(PublishedCalendar& published) {
  std::unordered_map<std::string, SyncResource> stored;
  for (SyncResource& resource : database_.loadSyncResources(calendar_.url))
    stored.emplace(resource.uid, std::move(resource));
  std::vector<Change> list;
  for (const PublishedResource& resource : published.resources()) {
    const auto found = stored.find(resource.uid);
    if (found == stored.end()) {
      // Not synced before: no ETag to match, sequence 0, and an address built under the
      // collection.
      list.push_back(Change{resource.uid,
                            &resource,
                            collectionOf(calendar_.url) + fileNameOf(resource.uid),
                            {},
                            false,
                            0,
                            {},
                            {}});
      continue;
    }
    const SyncResource& last = found->second;
    // An equal digest means there is nothing to send. Otherwise the stored address and ETag are
    // reused and the sequence goes up by one, say from 3 to 4.
    if (last.digest != resource.digest)
      list.push_back(
          Change{resource.uid, &resource, last.href, last.etag, true, last.sequence + 1, {}, last.sent});
    // Erasing marks the resource as still published, so what remains after the loop has lost its
    // record. `last` refers into this entry and must not be used afterwards.
    stored.erase(found);
  }
  for (auto& [uid, last] : stored)
    list.push_back(Change{uid, nullptr, last.href, last.etag, true, last.sequence, {}, {}});
  return list;
}

std::size_t CalendarSync::waitingChanges(const CalendarContent& content, LocalDateTime now) {
  PublishedCalendar published(content, now);
  return changes(published).size();
}

SyncReport CalendarSync::run(const CalendarContent& content, LocalDateTime now, OnConflict onConflict) {
  PublishedCalendar published(content, now);
  std::vector<Change> list = changes(published);
  const std::int64_t stamp = ical::secondsSinceEpoch(now);
  std::vector<Change*> batch;
  // Texts are filled in before any request is built, and deletions keep theirs empty. All events
  // of a round share one stamp.
  for (Change& change : list) {
    if (change.published)
      change.text = published.text(
          *change.published, EventStamp{change.published->digest, change.sequence, stamp}, change.lastCopy);
    batch.push_back(&change);
  }
  const Outcome first = send(batch);
  // A fault in the first batch rules out the second, so no conflict is overwritten after one.
  const bool again = !first.fault && onConflict == OnConflict::overwrite;
  const Outcome second = again ? send(refreshed(first.conflicts)) : Outcome{};
  // What the server took is kept even when the round stops on a fault.
  database_.keepSyncResources(calendar_.url, first.sent, first.removed);
  database_.keepSyncResources(calendar_.url, second.sent, second.removed);
  if (const auto& fault = first.fault ? first.fault : second.fault) throw *fault;
  return SyncReport{first.sent.size() + first.removed.size() + second.sent.size() + second.removed.size(),
                    again ? 0 : first.conflicts.size()};
}

// `sending` grows in step with `requests`, because changes that need no request are skipped and
// the answers are matched by index.
CalendarSync::Outcome CalendarSync::send(const std::vector<Change*>& batch) {
  Outcome outcome;
  std::vector<HttpRequest> requests;
  std::vector<Change*> sending;
  for (Change* change : batch) {
    // Happens on the second send, when refreshed() found that a resource to be deleted answers
    // 404.
    if (!change->published && !change->onServer) {
      outcome.removed.push_back(change->uid);  // gone from the server already
      continue;
    }
    std::vector<std::string> headers;
    if (change->published) headers.emplace_back("Content-Type: text/calendar; charset=utf-8");
    // Both conditions make the server answer 412 instead of replacing a version we don't know: the
    // first when anything exists at the address, the second when the ETag differs. Without a
    // stored ETag the request carries no condition.
    if (!change->onServer)
      headers.emplace_back("If-None-Match: *");
    else if (!change->etag.empty())
      headers.push_back("If-Match: " + change->etag);
    requests.push_back(HttpRequest{change->published ? "PUT" : "DELETE", change->url, headers, change->text});
    sending.push_back(change);
  }
  const std::vector<HttpResponse> responses = http_.sendAll(requests);
  for (std::size_t i = 0; i < responses.size(); ++i) {
    Change& change = *sending[i];
    const HttpResponse& response = responses[i];
    if (response.failure) {
      // Only the first fault is kept, but the loop goes on, so that later successes are still
      // recorded.
      if (!outcome.fault) outcome.fault = response.failure;
    } else if (response.status == 412) {
      outcome.conflicts.push_back(&change);
    } else if (succeeded(response.status) && change.published) {
      outcome.sent.push_back(SyncResource{change.uid, change.url, response.etag, change.published->digest,
                                          change.sequence, change.text});
    } else if (succeeded(response.status) ||
               (!change.published && (response.status == 404 || response.status == 410))) {
      // Only deletions get here, as a successful PUT was taken above. A resource that is already
      // missing counts as removed.
      outcome.removed.push_back(change.uid);
    } else if (!outcome.fault) {
      outcome.fault = faultOf(response, change.url);
    }
  }
  return outcome;
}

// Only the status and ETag of each answer are used. A 404 clears onServer, so a PUT is retried as
// a creation and a deletion is settled without a request.
std::vector<CalendarSync::Change*> CalendarSync::refreshed(const std::vector<Change*>& conflicts) {
  std::vector<HttpRequest> reads;
  for (const Change* change : conflicts) reads.push_back(HttpRequest{"GET", change->url, {}, {}});
  const std::vector<HttpResponse> answers = http_.sendAll(reads);
  std::vector<Change*> ready;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const HttpResponse& answer = answers[i];
    // A read that failed tells nothing of the server's version: that change waits for the next round.
    if (answer.failure || (answer.status != 404 && !succeeded(answer.status))) continue;
    Change& change = *conflicts[i];
    change.onServer = answer.status != 404;
    change.etag = answer.etag;
    ready.push_back(&change);
  }
  return ready;
}

SyncError CalendarSync::faultOf(const HttpResponse& response, const std::string& url) {
  try {
    requireSuccess(response, url);
  } catch (const SyncError& error) {
    // WebDAV servers answer 409 to a PUT whose parent collection doesn't exist, so it is looked
    // into like a missing resource. The extra request for the calendar is made only in these
    // cases.
    const bool missing = error.problem() == SyncProblem::notFound || response.status == 409;
    try {
      if (missing && !calendarExists(http_, calendar_.url))
        return SyncError(SyncProblem::calendarGone, calendar_.name);
    } catch (const SyncError&) {
      // The resource's own fault says more than a failed look at its calendar.
    }
    return error;
  }
  // Reached when requireSuccess accepts a status that send() could not place.
  return SyncError(SyncProblem::badAnswer, "status " + std::to_string(response.status));
}

}  // namespace orvane
