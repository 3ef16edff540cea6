#include "engine/exam_outlook.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/spaced_repetition.h"

namespace orvane {
namespace {

// One course's sessions from today on, as running totals by day, so that the time before any exam
// is one binary search.
struct CourseTime {
  std::vector<CalendarDay> days;
  std::vector<std::int64_t> minutesThrough;  // planned and done minutes up to and including days[i]

  void add(CalendarDay day, std::int64_t minutes) {
    const std::int64_t before = minutesThrough.empty() ? 0 : minutesThrough.back();
    if (!days.empty() && days.back() == day) {
      minutesThrough.back() += minutes;
      return;
    }
    days.push_back(day);
    minutesThrough.push_back(before + minutes);
  }

  std::int64_t minutesBefore(CalendarDay day) const {
    const auto end = std::lower_bound(days.begin(), days.end(), day);
    return end == days.begin() ? 0 : minutesThrough[static_cast<std::size_t>(end - days.begin() - 1)];
  }
};

// The records of each course by its place in the course list: a handful of hash lookups, not one
// per session and exam.
struct CourseIndex {
  explicit CourseIndex(const std::vector<Course>& courses) {
    placeById.reserve(courses.size());
    for (std::size_t i = 0; i < courses.size(); ++i) placeById.try_emplace(courses[i].id, i);
  }
  std::optional<std::size_t> placeOf(std::int64_t courseId) const {
    const auto found = placeById.find(courseId);
    return found == placeById.end() ? std::nullopt : std::optional(found->second);
  }
  std::unordered_map<std::int64_t, std::size_t> placeById;
};

struct SessionScan {
  std::vector<CourseTime> timeByCourse;
  std::unordered_map<std::int64_t, CalendarDay> firstPlannedDayByTopic;
};

SessionScan scanSessions(const std::vector<StudySession>& sessions, const CourseIndex& index,
                         std::size_t topicCount, CalendarDay today) {
  SessionScan scan;
  scan.timeByCourse.resize(index.placeById.size());
  scan.firstPlannedDayByTopic.reserve(topicCount);
  const auto first =
      std::lower_bound(sessions.begin(), sessions.end(), today,
                       [](const StudySession& session, CalendarDay day) { return session.date < day; });
  for (auto it = first; it != sessions.end(); ++it) {
    if (it->status == SessionStatus::skipped) continue;
    if (const auto place = index.placeOf(it->courseId))
      scan.timeByCourse[*place].add(it->date, it->durationMinutes);
    if (it->status == SessionStatus::planned && it->topicId)
      scan.firstPlannedDayByTopic.try_emplace(*it->topicId, it->date);
  }
  return scan;
}

struct TopicCount {
  std::int64_t covered = 0;
  std::int64_t total = 0;
};

TopicCount countTopics(const std::vector<const Topic*>& courseTopics, const SessionScan& scan,
                       CalendarDay examDay) {
  TopicCount count;
  for (const Topic* topic : courseTopics) {
    ++count.total;
    const auto planned = scan.firstPlannedDayByTopic.find(topic->id);
    const bool reviewedWell = clampBox(topic->box) >= 3;
    if (reviewedWell || (planned != scan.firstPlannedDayByTopic.end() && planned->second < examDay))
      ++count.covered;
  }
  return count;
}

}  // namespace

std::string_view nameOf(ExamOutlookKind kind) {
  switch (kind) {
    case ExamOutlookKind::onTrack:
      return "onTrack";
    case ExamOutlookKind::tight:
      return "tight";
    case ExamOutlookKind::atRisk:
      return "atRisk";
  }
  return "onTrack";
}

std::int64_t neededStudyMinutes(double weeklyStudyHours, std::int64_t days) {
  return static_cast<std::int64_t>(std::llround(weeklyStudyHours * 60.0 * static_cast<double>(days) / 7.0));
}

ExamOutlookKind outlookOf(std::int64_t plannedMinutes, std::int64_t neededMinutes, std::int64_t topicsCovered,
                          std::int64_t topicsTotal) {
  // Compared in whole numbers, so that exactly 90 % is 90 % and not a rounding away from it.
  const auto timeAtLeast = [&](std::int64_t tenths) {
    return neededMinutes <= 0 || plannedMinutes * 10 >= neededMinutes * tenths;
  };
  const auto topicsAtLeast = [&](std::int64_t tenths) {
    return topicsTotal <= 0 || topicsCovered * 10 >= topicsTotal * tenths;
  };
  if (timeAtLeast(9) && topicsAtLeast(8)) return ExamOutlookKind::onTrack;
  if (!timeAtLeast(6) || !topicsAtLeast(5)) return ExamOutlookKind::atRisk;
  return ExamOutlookKind::tight;
}

std::vector<ExamOutlook> examOutlooks(const std::vector<Exam>& exams, const std::vector<Course>& courses,
                                      const std::vector<Topic>& topics,
                                      const std::vector<StudySession>& sessions, CalendarDay today) {
  const CourseIndex index(courses);
  const SessionScan scan = scanSessions(sessions, index, topics.size(), today);
  std::vector<std::vector<const Topic*>> topicsByCourse(courses.size());
  for (const Topic& topic : topics)
    if (const auto place = index.placeOf(topic.courseId)) topicsByCourse[*place].push_back(&topic);

  std::vector<ExamOutlook> outlooks;
  for (const Exam& exam : exams) {
    const auto place = index.placeOf(exam.courseId);
    if (exam.date < today || !place) continue;
    ExamOutlook outlook{.examId = exam.id, .courseId = exam.courseId, .examDay = exam.date};
    outlook.plannedMinutes = scan.timeByCourse[*place].minutesBefore(exam.date);
    outlook.neededMinutes = neededStudyMinutes(courses[*place].weeklyStudyHours, (exam.date - today).count());
    const TopicCount count = countTopics(topicsByCourse[*place], scan, exam.date);
    outlook.topicsCovered = count.covered;
    outlook.topicsTotal = count.total;
    outlook.outlook = outlookOf(outlook.plannedMinutes, outlook.neededMinutes, count.covered, count.total);
    outlooks.push_back(outlook);
  }
  return outlooks;
}

}  // namespace orvane
