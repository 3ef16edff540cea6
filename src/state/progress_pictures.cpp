/*
 * Works out the figures behind the progress views from the lists in AppState, without changing the
 * state. The weekly figures share firstOfEightWeeks, so the same index means the same week in
 * each, and weekIndex sorts sessions into those weeks. Study minutes count done sessions only,
 * while the coming days count planned ones. recallByWeek and comingDays depend on the sessions
 * being in date order.
 */
#include "state/progress_pictures.h"

#include <algorithm>
#include <map>

#include "engine/spaced_repetition.h"
#include "state/app_state.h"

namespace orvane {

namespace {

using std::chrono::days;

constexpr std::int64_t kMostWeeks = 53;
constexpr std::int64_t kWeeksWithoutCourses = 12;

bool sessionDone(const StudySession& session) {
  return session.status == SessionStatus::done;
}

// The week, 0 to 7, of the eight ending with this one; none outside them.
std::optional<std::size_t> weekIndex(CalendarDay day, CalendarDay firstMonday) {
  // Negative offsets must be refused before dividing: -3 / 7 rounds to 0 and would put an earlier
  // day into the first week.
  const auto offset = (day - firstMonday).count();
  if (offset < 0 || offset >= static_cast<std::int64_t>(kProgressWeeks) * 7) return std::nullopt;
  return static_cast<std::size_t>(offset / 7);
}

CalendarDay firstOfEightWeeks(const AppState& state) {
  // Going back seven weeks from this Monday makes the current week the last of the eight, index 7.
  return mondayOf(state.now()) - days{7 * (kProgressWeeks - 1)};
}

}  // namespace

std::vector<ExamOutlook> examOutlooks(const AppState& state) {
  return examOutlooks(*state.exams(), *state.courses(), *state.topics(), *state.sessions(), state.today());
}

std::optional<ExamOutlook> examOutlookFor(const AppState& state, const Exam& exam) {
  // The outlook is computed from a list holding just this exam; an empty answer becomes no
  // outlook.
  const std::vector<ExamOutlook> outlooks =
      examOutlooks({exam}, *state.courses(), *state.topics(), *state.sessions(), state.today());
  if (outlooks.empty()) return std::nullopt;
  return outlooks.front();
}

StudyHeatmap studyHeatmap(const AppState& state) {
  StudyHeatmap map;
  map.today = state.today();
  const CalendarDay thisMonday = mondayOf(state.now());
  // Without courses the map covers this week and the 11 before it, 84 days in all.
  CalendarDay first = thisMonday - days{7 * (kWeeksWithoutCourses - 1)};
  CalendarDay last = thisMonday + days{6};
  if (!state.courses()->empty()) {
    CalendarDay start = state.courses()->front().startDate;
    CalendarDay end = state.courses()->front().endDate;
    for (const Course& course : *state.courses()) {
      start = std::min(start, course.startDate);
      end = std::max(end, course.endDate);
    }
    // Today is included in the minimum so that the map reaches it even when all courses start
    // later. Likewise, last never falls before this week's Sunday, even when all courses have
    // ended.
    first = mondayOf(LocalDateTime(std::min(start, map.today)));
    last = std::max(last, mondayOf(LocalDateTime(end)) + days{6});
  }
  // Too long a span loses its oldest weeks. As last is a Sunday, stepping back 371 days from the
  // day after it gives a Monday, so the map still holds whole weeks.
  first = std::max(first, last + days{1} - days{7 * kMostWeeks});
  map.firstDay = first;
  map.minutes.assign(static_cast<std::size_t>((last - first).count() + 1), 0);
  for (const StudySession& session : *state.sessions()) {
    const auto offset = (session.date - first).count();
    if (sessionDone(session) && offset >= 0 && offset < static_cast<std::int64_t>(map.minutes.size()))
      map.minutes[static_cast<std::size_t>(offset)] += session.durationMinutes;
  }
  map.streak = state.streak();
  if (map.streak > 0) {
    const auto todayOffset = (map.today - first).count();
    // A streak with nothing done yet today ends yesterday. The bounds are tested first because the
    // offset is used as an index.
    const bool today = todayOffset >= 0 && todayOffset < static_cast<std::int64_t>(map.minutes.size()) &&
                       map.minutes[static_cast<std::size_t>(todayOffset)] > 0;
    map.streakEnd = today ? map.today : map.today - days{1};
  }
  return map;
}

WeeklyCourseMinutes weeklyCourseMinutes(const AppState& state) {
  WeeklyCourseMinutes result;
  const CalendarDay first = firstOfEightWeeks(state);
  for (std::size_t i = 0; i < kProgressWeeks; ++i) result.mondays[i] = first + days{7 * i};
  // The Sunday of the eighth week, 55 days after the first Monday.
  const CalendarDay last = first + days{7 * kProgressWeeks - 1};
  // Maps a course id to its position in result.courses. Courses that do not touch the eight weeks
  // get no entry, so their sessions are passed over below.
  std::map<std::int64_t, std::size_t> placeOf;
  for (const Course& course : *state.courses()) {
    if (course.startDate > last || course.endDate < first) continue;
    placeOf.emplace(course.id, result.courses.size());
    result.courses.push_back({course.id, course.name, course.colorIndex, course.weeklyStudyMinutes(), {}});
  }
  for (const StudySession& session : *state.sessions()) {
    if (!sessionDone(session)) continue;
    const auto week = weekIndex(session.date, first);
    const auto place = placeOf.find(session.courseId);
    if (week && place != placeOf.end())
      result.courses[place->second].doneMinutes[*week] += session.durationMinutes;
  }
  return result;
}

// Averages the ratings of each week and rebuilds how many topics sat in each box at its end. Past
// boxes are not read from the topics but replayed: each topic starts in box 1 and goes through
// nextBox for every valid rating, including those from before the eight weeks.
std::vector<RecallWeek> recallByWeek(const AppState& state) {
  const CalendarDay first = firstOfEightWeeks(state);
  std::vector<RecallWeek> weeks(kProgressWeeks);
  std::array<std::int64_t, kProgressWeeks> ratingSums{};
  for (std::size_t i = 0; i < kProgressWeeks; ++i) weeks[i].monday = first + days{7 * i};
  std::map<std::int64_t, std::int64_t> replayed;  // topic id → box
  for (const Topic& topic : *state.topics()) replayed.emplace(topic.id, 1);
  std::size_t week = 0;
  // Closes every week that ended before the given day. After a gap several close at once with the
  // same counts: from week 2 to a day in week 5, weeks 2, 3 and 4 are filled. The last week is
  // never closed here.
  const auto closeWeeksBefore = [&](CalendarDay day) {
    for (; week + 1 < kProgressWeeks && day >= weeks[week + 1].monday; ++week)
      for (const auto& [id, box] : replayed) ++weeks[week].topicsInBox[static_cast<std::size_t>(box - 1)];
  };
  // The sessions are in date order: each week's boxes are counted once the next week begins.
  for (const StudySession& session : *state.sessions()) {
    if (!sessionDone(session) || !session.selfAssessment || *session.selfAssessment < 1 ||
        *session.selfAssessment > 5)
      continue;
    // Must come before this rating moves its topic, or the new box would be counted in the weeks
    // already over.
    closeWeeksBefore(session.date);
    // A session older than the eight weeks has no index and adds no rating, but it still moves its
    // topic below.
    if (const auto index = weekIndex(session.date, first)) {
      ratingSums[*index] += *session.selfAssessment;
      ++weeks[*index].ratedSessions;
    }
    if (session.topicId) {
      const auto topic = replayed.find(*session.topicId);
      if (topic != replayed.end()) topic->second = nextBox(topic->second, *session.selfAssessment);
    }
  }
  // Fills the weeks after the last rated session, up to the one before the current week.
  closeWeeksBefore(weeks.back().monday);
  // The current week uses the boxes the topics hold now instead of the replayed ones. They are
  // clamped because the box serves as an index.
  for (const Topic& topic : *state.topics())
    ++weeks.back().topicsInBox[static_cast<std::size_t>(clampBox(topic.box) - 1)];
  // Weeks without ratings are left out, which avoids dividing by zero. Ratings of 4 and 5 give
  // 4.5.
  for (std::size_t i = 0; i < kProgressWeeks; ++i)
    if (weeks[i].ratedSessions > 0)
      weeks[i].averageRating =
          static_cast<double>(ratingSums[i]) / static_cast<double>(weeks[i].ratedSessions);
  return weeks;
}

std::vector<ComingDay> comingDays(const AppState& state) {
  const CalendarDay today = state.today();
  std::vector<ComingDay> result(kComingDays);
  for (std::size_t i = 0; i < kComingDays; ++i) result[i].day = today + days{i};
  // Days before today fall on today, so overdue reviews are counted there; days past the range
  // have no index.
  const auto indexOf = [&](CalendarDay day) -> std::optional<std::size_t> {
    const auto offset = (day - today).count();
    if (offset >= static_cast<std::int64_t>(kComingDays)) return std::nullopt;
    return static_cast<std::size_t>(std::max<std::int64_t>(offset, 0));
  };
  const auto& sessions = *state.sessions();
  // The binary search needs the date order. It also skips past sessions, which indexOf would
  // otherwise add to today.
  auto it = std::lower_bound(sessions.begin(), sessions.end(), today,
                             [](const StudySession& s, CalendarDay day) { return s.date < day; });
  for (; it != sessions.end(); ++it) {
    const auto index = indexOf(it->date);
    // Dates only go up from here, so the first one past the range ends the loop.
    if (!index) break;
    if (it->status == SessionStatus::planned) result[*index].plannedMinutes += it->durationMinutes;
  }
  // Topics never reviewed are not counted as due.
  for (const Topic& topic : *state.topics())
    if (topic.lastReviewedAt)
      if (const auto index = indexOf(dueDay(topic, today))) ++result[*index].reviewsDue;
  return result;
}

}  // namespace orvane
