/*
 * Fills a PlanData with made-up courses, topics, exams and past sessions around a fixed day, from
 * a handful of sizes. Both term sizes go through one builder with the same seed, and the variant
 * with placed sessions appends to the large term's result. The input handed to the generator views
 * these lists, so the PlanData must outlive it.
 */
#include "plan_inputs.h"

#include <random>
#include <string>

namespace orvane::bench {
namespace {

using namespace std::chrono;

constexpr CalendarDay kToday = local_days{2025y / March / 12};

struct Shape {
  int courses;
  int topics;
  int exams;
  int historySessions;
  int historyDays;
  std::int64_t minutesPerDay;
  std::int64_t sessionMinutes;
};

PlanData build(const Shape& shape) {
  // Every draw comes from this one sequence, so adding, removing or reordering a pick shifts the
  // values drawn after it and makes timings incomparable with earlier ones.
  std::mt19937 random(20250312);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  PlanData data;
  data.today = kToday;
  // Starting at 8:00, so that the whole of the day's minutes fit before midnight.
  data.settings =
      PlannerSettings::defaults().withSessionMinutes(shape.sessionMinutes).withStudyStartMinute(480);
  data.availability = Availability({{1, shape.minutesPerDay},
                                    {2, shape.minutesPerDay},
                                    {3, shape.minutesPerDay},
                                    {4, shape.minutesPerDay},
                                    {5, shape.minutesPerDay},
                                    {6, shape.minutesPerDay},
                                    {7, shape.minutesPerDay}});
  for (int i = 0; i < shape.courses; ++i) {
    Course course;
    course.id = i + 1;
    course.name = "Course " + std::to_string(i + 1);
    course.credits = pick(2, 8);
    course.weeklyStudyHours = pick(2, 8);
    course.startDate = kToday + days{pick(-60, 10)};
    course.endDate = kToday + days{pick(40, 120)};
    data.courses.push_back(course);
  }
  for (int i = 0; i < shape.topics; ++i) {
    Topic topic;
    topic.id = i + 1;
    // Course ids start at 1, so the remainder is raised by one: with 8 courses, index 8 wraps to
    // course 1.
    topic.courseId = i % shape.courses + 1;
    topic.name = "Topic " + std::to_string(i + 1);
    topic.box = pick(1, 4);
    // About three topics in four get a review date; the others skip the second draw too.
    if (pick(0, 3) > 0) topic.lastReviewedAt = kToday - days{pick(0, 30)};
    data.topics.push_back(topic);
  }
  for (int i = 0; i < shape.exams; ++i)
    data.exams.push_back(Exam{i + 1, i % shape.courses + 1, "Exam", kToday + days{pick(-20, 70)}});
  for (int i = 0; i < shape.historySessions; ++i) {
    StudySession session;
    session.id = i + 1;
    session.courseId = pick(1, shape.courses);
    session.date = kToday - days{pick(0, shape.historyDays)};
    // All history starts at 18:00, so sessions that fall on the same day overlap.
    session.startMinute = 1080;
    session.durationMinutes = shape.sessionMinutes;
    session.status = pick(0, 4) > 0 ? SessionStatus::done : SessionStatus::skipped;
    data.sessions.push_back(session);
  }
  return data;
}

}  // namespace

PlanInput PlanData::input() const {
  return PlanInput{courses, exams, topics, availability, settings, today, sessions, 0};
}

PlanData realisticTerm() {
  return build(Shape{8, 60, 4, 730, 365, 180, 50});
}

PlanData largeTerm() {
  return build(Shape{40, 400, 120, 20'000, 365, 480, 25});
}

PlanData largeTermWithPlacedSessions() {
  PlanData data = largeTerm();
  const std::int64_t step = data.settings.sessionMinutes + data.settings.breakMinutes;
  for (int i = 0; i < 50; ++i) {
    StudySession session;
    session.courseId = data.courses[static_cast<std::size_t>(i) % data.courses.size()].id;
    // Three a day in every other slot: index 4 lands tomorrow, two steps after the study start,
    // and the last two, 48 and 49, on day 16.
    session.date = data.today + std::chrono::days{i / 3};
    session.startMinute = data.settings.studyStartMinute + (i % 3) * 2 * step;
    session.durationMinutes = data.settings.sessionMinutes;
    session.placedByHand = true;
    data.sessions.push_back(session);
  }
  return data;
}

}  // namespace orvane::bench
