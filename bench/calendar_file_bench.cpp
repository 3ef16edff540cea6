// Calendar files over the large term (40 courses, 120 exams, 20,000 sessions): the export's text
// beside the backup's text of the same records (the floor: one walk over the records into a text),
// and the live file's rewrite after one change, as the window's worker thread does it (stamps read,
// export, atomic write, stamps written). `export-ics -` over 20,000, 40,000 and 80,000 sessions
// (the term's sessions again under other ids) shows whether the time grows with the records alone.

#include <benchmark/benchmark.h>

#include "backup/backup_codec.h"
#include "calendar_files/calendar_export.h"
#include "calendar_files/calendar_file.h"
#include "content_edits.h"
#include "ratio_reporter.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "stored_term.h"

namespace orvane::bench {
namespace {

using namespace std::chrono;

LocalDateTime morningOf(const StoredTerm& term) {
  return LocalDateTime{term.term().today} + 8h;
}

CalendarContent termContent() {
  StoredTerm& term = storedTerm();
  MemoryPreferenceStore preferences;
  AppState app(term.database(), preferences, nullptr, [&] { return morningOf(term); });
  app.load();
  CalendarContent content = calendarContentOf(app);
  content.timeZone = "Europe/Madrid";
  content.remindersOn = true;
  return content;
}

void BM_EncodeBackupFloor(benchmark::State& state) {
  const BackupData data = storedTerm().backup();
  std::size_t size = 0;
  for (auto _ : state) size = encodeBackup(data, morningOf(storedTerm())).size();
  state.counters["bytes"] = static_cast<double>(size);
}

void BM_ExportCalendar(benchmark::State& state) {
  const CalendarContent content = termContent();
  EventStamps stamps;
  exportCalendar(content, morningOf(storedTerm()), stamps);
  std::size_t size = 0;
  for (auto _ : state) size = exportCalendar(content, morningOf(storedTerm()), stamps).size();
  state.counters["bytes"] = static_cast<double>(size);
}

void BM_LiveFileRewriteAfterOneChange(benchmark::State& state) {
  const CalendarContent content = termContent();
  const std::filesystem::path directory = storedTerm().directory();
  const std::filesystem::path file = directory / kLiveCalendarFileName;
  writeCalendarFile(content, morningOf(storedTerm()), directory, file);
  std::int64_t hours = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const CalendarContent changed = withOneSessionMoved(content, ++hours % 5);
    state.ResumeTiming();
    writeCalendarFile(changed, morningOf(storedTerm()), directory, file);
  }
}

// The term's sessions, and copies of them under other ids, up to `count`.
CalendarContent withSessions(const CalendarContent& content, std::size_t count) {
  std::vector<StudySession> sessions;
  for (std::int64_t copy = 0; sessions.size() < count; ++copy)
    for (StudySession session : *content.sessions) {
      if (sessions.size() == count) break;
      session.id += copy * 10'000'000;
      sessions.push_back(std::move(session));
    }
  CalendarContent more = content;
  more.sessions = std::make_shared<const std::vector<StudySession>>(std::move(sessions));
  return more;
}

void BM_ExportIcsWithStamps(benchmark::State& state) {
  const CalendarContent content = withSessions(termContent(), static_cast<std::size_t>(state.range(0)));
  const std::filesystem::path directory = makeTemporaryDirectory();
  exportCalendarText(content, morningOf(storedTerm()), directory);
  for (auto _ : state)
    benchmark::DoNotOptimize(exportCalendarText(content, morningOf(storedTerm()), directory));
  std::filesystem::remove_all(directory);
}

BENCHMARK(BM_EncodeBackupFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCalendar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveFileRewriteAfterOneChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportIcsWithStamps)->Arg(20'000)->Arg(40'000)->Arg(80'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench

int main(int argc, char** argv) {
  return orvane::bench::runWithRatios(
      argc, argv,
      {{"BM_ExportCalendar", "BM_EncodeBackupFloor", "calendar export / backup text of the same records"},
       {"BM_LiveFileRewriteAfterOneChange", "BM_ExportCalendar", "live file rewrite / calendar export"}});
}
