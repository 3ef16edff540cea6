// Saving a course from its editor over the large stored term: a course with 10 classes, 5 exams and
// 50 topics, written as one transaction by AppState.saveCourse, beside the many separate writes (each
// its own transaction and notification) the editor made before. Both for a new course and for an
// edit that renames the course and changes every class.

#include <benchmark/benchmark.h>

#include "ratio_reporter.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "stored_term.h"

namespace orvane::bench {
namespace {

using namespace std::chrono;

// A course the editor would hand over: 10 classes, 5 exams and 50 topics, none stored yet.
CourseRecords newCourse(const StoredTerm& term) {
  CourseRecords records;
  records.course.name = "Benchmark course";
  records.course.credits = 6;
  records.course.weeklyLectureHours = 4;
  records.course.weeklyStudyHours = 6;
  records.course.startDate = term.term().today;
  records.course.endDate = term.term().today + days{112};
  for (std::int64_t i = 0; i < 10; ++i) {
    ClassMeeting meeting;
    meeting.weekday = 1 + i % 5;
    meeting.startMinute = 480 + 120 * (i / 5);
    meeting.durationMinutes = 90;
    meeting.label = "Lecture";
    records.meetings.push_back(meeting);
  }
  for (std::int64_t i = 0; i < 5; ++i)
    records.exams.push_back(Exam{0, 0, "Exam " + std::to_string(i), term.term().today + days{20 * (i + 1)}});
  for (std::int64_t i = 0; i < 50; ++i)
    records.topics.push_back(Topic{0, 0, "Topic " + std::to_string(i), 1, std::nullopt});
  return records;
}

// The state over the stored term, which the benchmark leaves as it found it.
struct Fixture {
  Fixture()
      : app(term.database(), preferences, nullptr, [this] { return LocalDateTime{term.term().today}; }) {
    app.load();
  }
  StoredTerm& term = storedTerm();
  MemoryPreferenceStore preferences;
  AppState app;
};

// What the editor did before: the course row, then each class, exam and topic by itself.
std::int64_t saveWriteByWrite(AppState& app, const CourseRecords& records) {
  const std::int64_t id = app.addCourse(records.course).id;
  for (const ClassMeeting& meeting : records.meetings) app.addClassMeeting(meeting.withCourseId(id));
  for (const Exam& exam : records.exams) app.addExam(Exam{0, id, exam.name, exam.date});
  for (const Topic& topic : records.topics) app.addTopic(Topic{0, id, topic.name, 1, std::nullopt});
  return id;
}

void BM_NewCourseOneTransaction(benchmark::State& state) {
  Fixture f;
  const CourseRecords records = newCourse(f.term);
  for (auto _ : state) {
    const std::int64_t id = f.app.saveCourse(CourseEdit{std::nullopt, records}).id;
    state.PauseTiming();
    f.app.deleteCourse(id);
    state.ResumeTiming();
  }
}

void BM_NewCourseWriteByWrite(benchmark::State& state) {
  Fixture f;
  const CourseRecords records = newCourse(f.term);
  for (auto _ : state) {
    const std::int64_t id = saveWriteByWrite(f.app, records);
    state.PauseTiming();
    f.app.deleteCourse(id);
    state.ResumeTiming();
  }
}

// The stored course opened in the editor, renamed and with every class moved by `shift` minutes.
CourseEdit editOf(const AppState& app, std::int64_t id, std::int64_t shift) {
  CourseEdit edit{app.courseRecords(id), *app.courseRecords(id)};
  edit.edited.course.name = "Benchmark course " + std::to_string(shift);
  for (ClassMeeting& meeting : edit.edited.meetings) meeting.startMinute = 480 + shift;
  return edit;
}

void BM_EditCourseOneTransaction(benchmark::State& state) {
  Fixture f;
  const std::int64_t id = f.app.saveCourse(CourseEdit{std::nullopt, newCourse(f.term)}).id;
  std::int64_t shift = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const CourseEdit edit = editOf(f.app, id, ++shift % 60);
    state.ResumeTiming();
    f.app.saveCourse(edit);
  }
  f.app.deleteCourse(id);
}

void BM_EditCourseWriteByWrite(benchmark::State& state) {
  Fixture f;
  const std::int64_t id = f.app.saveCourse(CourseEdit{std::nullopt, newCourse(f.term)}).id;
  std::int64_t shift = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const CourseEdit edit = editOf(f.app, id, ++shift % 60);
    state.ResumeTiming();
    // Every class was written again, changed or not.
    f.app.updateCourse(edit.edited.course);
    for (const ClassMeeting& meeting : edit.edited.meetings) f.app.updateClassMeeting(meeting);
  }
  f.app.deleteCourse(id);
}

BENCHMARK(BM_NewCourseOneTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewCourseWriteByWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditCourseOneTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditCourseWriteByWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench

int main(int argc, char** argv) {
  return orvane::bench::runWithRatios(argc, argv,
                                      {{"BM_NewCourseWriteByWrite", "BM_NewCourseOneTransaction",
                                        "new course: write by write / one transaction"},
                                       {"BM_EditCourseWriteByWrite", "BM_EditCourseOneTransaction",
                                        "edited course: write by write / one transaction"}});
}
