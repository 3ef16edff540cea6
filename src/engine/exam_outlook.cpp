#include "engine/exam_outlook.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/spaced_repetition.h"

namespace orvane {
namespace {

// Everything below is kept in a few flat, sorted vectors and found by binary search: the outlooks of
// every exam cost about one pass over the sessions, with a handful of allocations whatever the sizes.

// A place in a list of records, by record id: the first record with that id, as the state's lookups
// find it.
class PlaceById {
 public:
  template <typename Record>
  explicit PlaceById(const std::vector<Record>& records) {
    places_.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) places_.emplace_back(records[i].id, i);
    std::stable_sort(places_.begin(), places_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  std::size_t size() const { return places_.size(); }
  std::optional<std::size_t> placeOf(std::int64_t id) const {
    const auto found =
        std::lower_bound(places_.begin(), places_.end(), id,
                         [](const auto& entry, std::int64_t key) { return entry.first < key; });
    if (found == places_.end() || found->first != id) return std::nullopt;
    return found->second;
  }

 private:
  std::vector<std::pair<std::int64_t, std::size_t>> places_;
};

// The planned and done minutes of each course from today on, as running totals by day, the days of
// each course together and in date order (a counting sort by course keeps it one pass).
class CourseTime {
 public:
  CourseTime(std::span<const StudySession> fromToday, const PlaceById& courses)
      : starts_(courses.size() + 1, 0) {
    std::vector<std::pair<std::size_t, const StudySession*>> counted;
    counted.reserve(fromToday.size());
    for (const StudySession& session : fromToday)
      if (const auto place = courses.placeOf(session.courseId);
          place && session.status != SessionStatus::skipped) {
        counted.emplace_back(*place, &session);
        ++starts_[*place + 1];
      }
    for (std::size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
    days_.resize(counted.size());
    std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
    for (const auto& [place, session] : counted) {
      Day& day = days_[next[place]];
      day = {session->date, session->durationMinutes};
      if (next[place]++ > starts_[place]) day.minutesThrough += days_[next[place] - 2].minutesThrough;
    }
  }

  std::int64_t minutesBefore(std::size_t place, CalendarDay date) const {
    const auto first = days_.begin() + static_cast<std::ptrdiff_t>(starts_[place]);
    const auto last = days_.begin() + static_cast<std::ptrdiff_t>(starts_[place + 1]);
    const auto end =
        std::lower_bound(first, last, date, [](const Day& day, CalendarDay d) { return day.date < d; });
    return end == first ? 0 : (end - 1)->minutesThrough;
  }

 private:
  struct Day {
    CalendarDay date;
    std::int64_t minutesThrough;  // this course's minutes up to and including this session
  };
  std::vector<std::size_t> starts_;  // where each course's days begin in days_
  std::vector<Day> days_;
};

// Each topic of an existing course by course, with what covers it: a high box, or the first planned
// session from today on that has it.
struct TopicCover {
  std::size_t place;
  bool reviewedWell;
  std::optional<CalendarDay> firstPlanned;
};

std::vector<TopicCover> topicCovers(const std::vector<Topic>& topics, std::span<const StudySession> fromToday,
                                    const PlaceById& courses) {
  const PlaceById topicPlaces(topics);
  std::vector<std::optional<CalendarDay>> firstPlanned(topics.size());
  for (const StudySession& session : fromToday) {
    if (session.status != SessionStatus::planned || !session.topicId) continue;
    const auto place = topicPlaces.placeOf(*session.topicId);
    if (place && !firstPlanned[*place]) firstPlanned[*place] = session.date;
  }
  std::vector<TopicCover> covers;
  covers.reserve(topics.size());
  for (std::size_t i = 0; i < topics.size(); ++i)
    if (const auto place = courses.placeOf(topics[i].courseId))
      covers.push_back({*place, clampBox(topics[i].box) >= 3, firstPlanned[i]});
  std::stable_sort(covers.begin(), covers.end(),
                   [](const TopicCover& a, const TopicCover& b) { return a.place < b.place; });
  return covers;
}

struct TopicCount {
  std::int64_t covered = 0;
  std::int64_t total = 0;
};

TopicCount countTopics(const std::vector<TopicCover>& covers, std::size_t place, CalendarDay examDay) {
  const auto [first, last] =
      std::equal_range(covers.begin(), covers.end(), TopicCover{place, false, std::nullopt},
                       [](const TopicCover& a, const TopicCover& b) { return a.place < b.place; });
  TopicCount count;
  for (auto it = first; it != last; ++it) {
    ++count.total;
    if (it->reviewedWell || (it->firstPlanned && *it->firstPlanned < examDay)) ++count.covered;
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
  const auto first =
      std::lower_bound(sessions.begin(), sessions.end(), today,
                       [](const StudySession& session, CalendarDay day) { return session.date < day; });
  const std::span<const StudySession> fromToday(first, sessions.end());
  const PlaceById index(courses);
  const CourseTime time(fromToday, index);
  const std::vector<TopicCover> covers = topicCovers(topics, fromToday, index);

  std::vector<ExamOutlook> outlooks;
  outlooks.reserve(exams.size());
  for (const Exam& exam : exams) {
    const auto place = index.placeOf(exam.courseId);
    if (exam.date < today || !place) continue;
    ExamOutlook outlook{.examId = exam.id, .courseId = exam.courseId, .examDay = exam.date};
    outlook.plannedMinutes = time.minutesBefore(*place, exam.date);
    outlook.neededMinutes = neededStudyMinutes(courses[*place].weeklyStudyHours, (exam.date - today).count());
    const TopicCount count = countTopics(covers, *place, exam.date);
    outlook.topicsCovered = count.covered;
    outlook.topicsTotal = count.total;
    outlook.outlook = outlookOf(outlook.plannedMinutes, outlook.neededMinutes, count.covered, count.total);
    outlooks.push_back(outlook);
  }
  return outlooks;
}

}  // namespace orvane
