// The calendar sync against a local Radicale: the first publish of the realistic and of the large term
// (planned from today, so that the published window is full) beside a floor, the same PUTs sent by a
// bare libcurl loop with the bodies prepared in advance and as many parallel connections; then a sync
// after one change and one with nothing changed, counting the requests they send; and a round that
// takes in a hundred sessions moved on the server beside the reading of them alone.

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <set>

#include "calendar_files/calendar_events.h"
#include "calendar_files/calendar_parsing.h"
#include "content_edits.h"
#include "i18n/catalogue.h"
#include "ratio_reporter.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "state/plan_action.h"
#include "stored_term.h"
#include "sync/calendar_discovery.h"
#include "sync/calendar_sync.h"
#include "sync/received_changes.h"
#include "sync/sync_round.h"
#include "sync/test_servers.h"

namespace orvane::bench {
namespace {

using namespace std::chrono;

testing::CalendarServer& server() {
  static testing::CalendarServer radicale(testing::ServerKind::radicale);
  return radicale;
}

// A term planned from its today in a database of its own, with its content for the calendar.
class PlannedTerm {
 public:
  // The order matters: the state can load only what replaceAll has stored, and planning needs the
  // loaded records and the availability. The plan is then part of what content() gives.
  explicit PlannedTerm(const PlanData& term) : directory_(makeTemporaryDirectory()), term_(term) {
    database_ = AppDatabase::open(directory_);
    database_->replaceAll(term.courses, term.exams, term.sessions, term.topics);
    // The clock captures this object, so a PlannedTerm must stay at its address for as long as its
    // state lives.
    state_ = std::make_unique<AppState>(*database_, preferences_, nullptr, [this] { return now(); });
    state_->load();
    state_->setAvailability(term.availability);
    runPlanAction(*state_, Catalogue("en"));
  }
  ~PlannedTerm() { std::filesystem::remove_all(directory_); }

  // Eight in the morning of the term's own day, whatever the real time, so every benchmark sees
  // the same moment.
  LocalDateTime now() const { return LocalDateTime{term_.today} + 8h; }
  CalendarContent content() const {
    CalendarContent content = calendarContentOf(*state_);
    content.timeZone = "Europe/Madrid";
    content.remindersOn = true;
    return content;
  }
  AppDatabase& database() { return *database_; }
  AppState& state() { return *state_; }

 private:
  std::filesystem::path directory_;
  PlanData term_;
  MemoryPreferenceStore preferences_;
  std::unique_ptr<AppDatabase> database_;
  // Declared after the preferences and the database it refers to, so that it is destroyed before
  // them.
  std::unique_ptr<AppState> state_;
};

// The first call builds and plans both terms, whichever is asked for. Callers therefore fetch
// their term before the timed loop. Changes made to a term stay for the benchmarks that follow.
PlannedTerm& plannedTerm(bool large) {
  static PlannedTerm realistic(realisticTerm());
  static PlannedTerm big(largeTerm());
  return large ? big : realistic;
}

// Making the client calls server() first, so the server is destroyed after the client at exit.
HttpClient& client() {
  static HttpClient http(server().user(), server().password());
  return http;
}

// A new empty calendar on the server.
std::string freshCalendar() {
  // Discovery is done once and kept; only the creation of a calendar is repeated.
  static const CalendarHome home = discoverCalendars(client(), server().url());
  return createCalendar(client(), home, "Bench").url;
}

// The calendar the large term was last published to, whose sync state its database keeps.
std::string& largeTermCalendar() {
  // Empty until a large first publish, or syncAfter itself, has set it.
  static std::string url;
  return url;
}

// Each run forgets the sync records and takes a new calendar, both with the timer paused.
// Otherwise a second run would start from what the first had published and would no longer be a
// first publish.
void firstPublish(benchmark::State& state, bool large) {
  PlannedTerm& term = plannedTerm(large);
  const CalendarContent content = term.content();
  std::size_t sent = 0;
  for (auto _ : state) {
    state.PauseTiming();
    term.database().forgetAllSyncResources();
    const std::string calendar = freshCalendar();
    CalendarSync sync(term.database(), client(), SyncedCalendar{calendar, "Bench"});
    state.ResumeTiming();
    sent = sync.run(content, term.now(), OnConflict::overwrite).sent;
    if (large) largeTermCalendar() = calendar;
  }
  state.counters["resources"] = static_cast<double>(sent);
}

// The same PUTs by libcurl alone: bodies ready, one multi handle, the same number of connections.
void bareCurlPuts(benchmark::State& state, bool large) {
  PlannedTerm& term = plannedTerm(large);
  const CalendarContent content = term.content();
  PublishedCalendar published(content, term.now());
  std::vector<std::string> bodies;
  // The texts are made once, before the loop, so the floor holds no time for building events.
  for (const PublishedResource& resource : published.resources())
    bodies.push_back(published.text(resource, EventStamp{resource.digest, 0, 0}));
  const std::string credentials = server().user() + ":" + server().password();
  CURLM* multi = curl_multi_init();
  curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, 6L);
  // "If-None-Match: *" lets a PUT succeed only where nothing exists yet, which a new calendar
  // ensures. "Expect:" with no value stops libcurl from adding its own Expect header, and so from
  // waiting for a go-ahead before a large body.
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: text/calendar; charset=utf-8");
  headers = curl_slist_append(headers, "If-None-Match: *");
  headers = curl_slist_append(headers, "Expect:");
  // The plus turns the lambda into the plain function pointer that a variadic curl_easy_setopt
  // needs. Returning the full size tells libcurl the data was taken; a smaller number would abort
  // the transfer.
  const auto discard = +[](char*, std::size_t size, std::size_t count, void*) { return size * count; };
  for (auto _ : state) {
    state.PauseTiming();
    const std::string calendar = freshCalendar();
    std::vector<std::string> urls;
    for (std::size_t i = 0; i < bodies.size(); ++i) urls.push_back(calendar + std::to_string(i) + ".ics");
    state.ResumeTiming();
    std::vector<CURL*> handles;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      CURL* easy = curl_easy_init();
      curl_easy_setopt(easy, CURLOPT_URL, urls[i].c_str());
      // The post fields below set up a POST with a body; this changes only the method word sent.
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
      // libcurl keeps the pointer and does not copy the body, so `bodies` must stay unchanged
      // until the transfers end. The header list is likewise only borrowed, and is freed after the
      // last handle.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, bodies[i].data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bodies[i].size()));
      curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
      curl_easy_setopt(easy, CURLOPT_USERPWD, credentials.c_str());
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discard);
      curl_multi_add_handle(multi, easy);
      handles.push_back(easy);
    }
    // Each perform advances every transfer as far as it can without blocking. The poll then sleeps
    // until a socket is ready, or for a second at most, so that waiting does not spin. The loop
    // ends when no transfer is running.
    int running = 0;
    do {
      curl_multi_perform(multi, &running);
      if (running) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    } while (running);
    // A handle has to leave the multi handle before it is cleaned up. The multi handle itself
    // lives on through the runs, and with it the open connections it can use again.
    for (CURL* easy : handles) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
  }
  curl_slist_free_all(headers);
  curl_multi_cleanup(multi);
  state.counters["resources"] = static_cast<double>(bodies.size());
}

// Continues on the calendar of the large first publish when that has run, or starts a new one, so
// the benchmark also works when run by itself. The untimed sync before the loop brings the
// calendar level with `content`, leaving the timed runs only their own difference to send.
void syncAfter(benchmark::State& state, bool change) {
  PlannedTerm& term = plannedTerm(true);
  const CalendarContent content = term.content();
  if (largeTermCalendar().empty()) {
    term.database().forgetAllSyncResources();
    largeTermCalendar() = freshCalendar();
  }
  CalendarSync sync(term.database(), client(), SyncedCalendar{largeTermCalendar(), "Bench"});
  sync.run(content, term.now(), OnConflict::overwrite);
  std::int64_t hours = 0;
  std::size_t sent = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The argument goes 2, 3, 4, 5, 6, 7, 1 and then 2 again: never 0 and never the same twice in
    // a row, so each run differs from the one before. Every move starts from the original content,
    // so moves do not add up.
    const CalendarContent next = change ? withOneSessionMoved(content, ++hours % 7 + 1) : content;
    state.ResumeTiming();
    sent = sync.run(next, term.now(), OnConflict::overwrite).sent;
  }
  state.counters["requests"] = static_cast<double>(sent);
}

// The realistic term published to a new calendar, then a hundred of its sessions planned after today
// dragged a quarter of an hour later there, as a phone would; the calendar.
SyncedCalendar calendarWithHundredMoves(PlannedTerm& term) {
  term.database().forgetAllSyncResources();
  const SyncedCalendar calendar{freshCalendar(), "Bench"};
  // The round publishes the term and leaves in the database the resources, with their sent texts
  // and etags, that the loop below reads.
  runSyncRound(term.state(), term.database(), client(), calendar);
  std::set<std::int64_t> planned;
  // Strictly after today: a session planned for today is left out.
  for (const StudySession& session : *term.state().sessions())
    if (session.status == SessionStatus::planned && session.date > term.state().today())
      planned.insert(session.id);
  std::vector<HttpRequest> moves;
  for (const SyncResource& resource : term.database().loadSyncResources(calendar.url)) {
    // A hundred is the most; a term with fewer sessions that qualify gives fewer moves.
    if (moves.size() == 100) break;
    // The kind is checked as well as the id because `planned` holds bare session ids: another kind
    // of record with id 7 must not pass for session 7.
    const std::optional<EventRecord> record = recordOfEventUid(resource.uid, term.state().dataSetId());
    if (!record || record->kind != "session" || !planned.contains(record->id)) continue;
    const ical::Component copy = parseCalendar(resource.sent, "bench");
    icalcomponent* event = icalcomponent_get_first_component(copy.get(), ICAL_VEVENT_COMPONENT);
    // Start and end move together, so the length stays: 16:00 to 17:00 becomes 16:15 to 17:15.
    // icaltime_adjust carries over hours and days, so 23:50 becomes 00:05 of the next day.
    for (const bool start : {true, false}) {
      icaltimetype time = start ? icalcomponent_get_dtstart(event) : icalcomponent_get_dtend(event);
      icaltime_adjust(&time, 0, 0, 15, 0);
      start ? icalcomponent_set_dtstart(event, time) : icalcomponent_set_dtend(event, time);
    }
    // If-Match makes the server take the edit only while the resource still has the etag stored at
    // publishing.
    moves.push_back(HttpRequest{"PUT",
                                resource.href,
                                {"Content-Type: text/calendar", "If-Match: " + resource.etag},
                                ical::textOf(copy.get())});
  }
  // Sent by the client directly, without the database, whose records still describe the calendar
  // before the moves. That difference is what the timed part finds.
  client().sendAll(moves);
  return calendar;
}

// Both variants share the same paused preparation, so their ratio shows what applying adds to
// reading. Each run needs a fresh set of moves, since a round that has received them leaves none
// to take in.
void receiveHundredMoves(benchmark::State& state, bool apply) {
  PlannedTerm& term = plannedTerm(false);
  std::size_t received = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const SyncedCalendar calendar = calendarWithHundredMoves(term);
    state.ResumeTiming();
    if (apply) {
      // Only the receiving half of a round is run. Its count adds the notes to the changes, while
      // the other branch counts the resources read.
      SyncRound round(term.state(), term.database(), client(), calendar);
      round.receive();
      received = round.report().received.total() + round.report().received.notes.size();
    } else {
      received = fetchChanges(term.database(), client(), calendar).read.size();
    }
  }
  state.counters["resources"] = static_cast<double>(received);
}

void BM_ReadHundredChanges(benchmark::State& state) {
  receiveHundredMoves(state, false);
}
void BM_ReceiveHundredChanges(benchmark::State& state) {
  receiveHundredMoves(state, true);
}

void BM_BareCurlPutsRealistic(benchmark::State& state) {
  bareCurlPuts(state, false);
}
void BM_FirstPublishRealistic(benchmark::State& state) {
  firstPublish(state, false);
}
void BM_BareCurlPutsLarge(benchmark::State& state) {
  bareCurlPuts(state, true);
}
void BM_FirstPublishLarge(benchmark::State& state) {
  firstPublish(state, true);
}
void BM_SyncAfterOneChange(benchmark::State& state) {
  syncAfter(state, true);
}
void BM_SyncWithNothingChanged(benchmark::State& state) {
  syncAfter(state, false);
}

// The iteration counts are fixed because the paused preparation is costly and the library does not
// count it when choosing how many runs to make. Benchmarks run in the order registered here, so
// the large publish leaves its calendar for the two syncs after it.
BENCHMARK(BM_BareCurlPutsRealistic)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FirstPublishRealistic)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareCurlPutsLarge)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FirstPublishLarge)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SyncAfterOneChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SyncWithNothingChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadHundredChanges)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReceiveHundredChanges)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace orvane::bench

// In each entry the measured benchmark comes first and its floor second, spelled exactly as the
// functions are named: 300 ms over a floor of 200 ms is a ratio of 1.5.
int main(int argc, char** argv) {
  return orvane::bench::runWithRatios(
      argc, argv,
      {{"BM_FirstPublishRealistic", "BM_BareCurlPutsRealistic",
        "first publish of the realistic term / bare PUTs"},
       {"BM_FirstPublishLarge", "BM_BareCurlPutsLarge", "first publish of the large term / bare PUTs"},
       {"BM_ReceiveHundredChanges", "BM_ReadHundredChanges",
        "a hundred changes received and applied / read alone"}});
}
