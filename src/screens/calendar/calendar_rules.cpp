/*
 * Does the calendar's arithmetic in functions that keep no state: days to show, entries per day,
 * pixel boxes, snapped times and short labels. hourWindow takes lists such as entriesByDay reads
 * from the state, and a MinuteScale turns the resulting window into positions and back. The
 * snapping functions round to quarter hours and leave the limits to their clamping counterparts,
 * so both obey the same bounds.
 */
#include "screens/calendar/calendar_rules.h"

#include <algorithm>
#include <cmath>

#include "i18n/placeholders.h"
#include "models/calendar.h"
#include "state/app_state.h"

namespace orvane::screens {

using namespace std::chrono;

namespace {

CalendarDay firstOfMonth(CalendarDay day) {
  const year_month_day date{day};
  return local_days{date.year() / date.month() / 1};
}

}  // namespace

int spanDays(CalendarView view) {
  switch (view) {
    case CalendarView::threeDay:
      return 3;
    case CalendarView::week:
      return 7;
    case CalendarView::month:
      return 0;
  }
  return 0;
}

CalendarAnchors anchorsAt(CalendarView view, CalendarDay day) {
  const CalendarDay anchor = view == CalendarView::week ? mondayOf(LocalDateTime(day)) : day;
  return {anchor, firstOfMonth(day), day};
}

CalendarAnchors stepAnchors(CalendarView view, const CalendarAnchors& anchors, int delta) {
  CalendarAnchors next = anchors;
  if (view == CalendarView::month) {
    const year_month_day date{anchors.month};
    // Adding months to a year and month carries into the year, so December plus one is January of
    // the next; day 1 exists in every month.
    next.month = local_days{(date.year() / date.month() + months{delta}) / 1};
  } else {
    next.anchor = anchors.anchor + days{delta * spanDays(view)};
  }
  return next;
}

std::vector<CalendarDay> daysFrom(CalendarDay first, int count) {
  std::vector<CalendarDay> result;
  result.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) result.push_back(first + days{i});
  return result;
}

std::vector<CalendarDay> monthGridDays(CalendarDay month) {
  // Six rows are enough for any month: the 1st lies at most 6 days after its Monday, and 6 + 31 =
  // 37 is below 42.
  return daysFrom(mondayOf(LocalDateTime(firstOfMonth(month))), 42);
}

bool isSameMonth(CalendarDay day, CalendarDay month) {
  const year_month_day a{day};
  const year_month_day b{month};
  return a.year() == b.year() && a.month() == b.month();
}

std::vector<std::vector<DayEntry>> entriesByDay(const AppState& state, CalendarDay first, int count,
                                                const std::set<std::int64_t>& hiddenCourseIds) {
  std::vector<std::vector<DayEntry>> result(static_cast<std::size_t>(count));
  const CalendarDay last = first + days{count};
  for (int i = 0; i < count; ++i) {
    for (const ClassMeeting& meeting : state.meetingsOn(LocalDateTime(first + days{i})))
      if (!hiddenCourseIds.contains(meeting.courseId))
        result[static_cast<std::size_t>(i)].emplace_back(meeting);
  }
  // The state keeps its sessions by date, so the range is one slice of the list.
  const auto& sessions = *state.sessions();
  // Both the search and the loop rely on that order, the loop by stopping at the first session
  // past the range; `last` itself is excluded.
  auto it = std::lower_bound(sessions.begin(), sessions.end(), first,
                             [](const StudySession& s, CalendarDay day) { return s.date < day; });
  for (; it != sessions.end() && it->date < last; ++it) {
    if (hiddenCourseIds.contains(it->courseId)) continue;
    result[static_cast<std::size_t>((it->date - first).count())].emplace_back(*it);
  }
  // Stable, so at equal start minutes the meetings, added first, stay ahead of the sessions.
  for (auto& day : result)
    std::stable_sort(day.begin(), day.end(),
                     [](const DayEntry& a, const DayEntry& b) { return a.startMinute() < b.startMinute(); });
  return result;
}

HourWindow hourWindow(const std::vector<std::vector<DayEntry>>& days) {
  HourWindow window;
  for (const auto& day : days) {
    for (const DayEntry& entry : day) {
      // An entry from 7:50 to 21:10 (470 to 1270) gives 420 and 1320; adding 59 leaves an end on
      // the full hour, such as 1260, where it is.
      window.start = std::min(window.start, entry.startMinute() / 60 * 60);
      window.end = std::max(window.end, (entry.endMinute() + 59) / 60 * 60);
    }
  }
  return window;
}

MinuteScale MinuteScale::fitted(HourWindow window, double height) {
  // A height under one pixel counts as 1, so the scale does not drop to zero, by which minuteAt
  // would divide.
  return {window, std::max(height, 1.0) / static_cast<double>(window.end - window.start)};
}

MinuteScale MinuteScale::timeline(HourWindow window) {
  return {window, kTimelinePixelsPerHour / 60.0};
}

std::int64_t snappedStartMinute(double rawMinute, std::int64_t durationMinutes) {
  const auto snapped = static_cast<std::int64_t>(std::round(rawMinute / 15.0)) * 15;
  return clampedStartMinute(snapped, durationMinutes);
}

std::int64_t clampedStartMinute(std::int64_t minute, std::int64_t durationMinutes) {
  // A session longer than a day would make the upper limit negative; raising it to 0 keeps the
  // limits in order, as std::clamp requires.
  return std::clamp<std::int64_t>(minute, 0, std::max<std::int64_t>(0, kMinutesPerDay - durationMinutes));
}

std::int64_t clampedLength(std::int64_t startMinute, std::int64_t minutes) {
  constexpr std::int64_t kShortest = 15;
  constexpr std::int64_t kLongest = 240;
  // What is left of the day caps the length: with a start at 1380, 60 minutes remain, so 90
  // becomes 60.
  const std::int64_t longest = std::clamp(kMinutesPerDay - startMinute, kShortest, kLongest);
  return std::clamp(minutes, kShortest, longest);
}

std::int64_t snappedLength(std::int64_t startMinute, double rawEndMinute) {
  // With a start of 600, an edge at 652 gives 52, so 45; an edge above the start gives a negative
  // length, which ends up as 15.
  const double raw = rawEndMinute - static_cast<double>(startMinute);
  return clampedLength(startMinute, static_cast<std::int64_t>(std::round(raw / 15.0)) * 15);
}

EntryBox gridEntryBox(std::int64_t lane, std::int64_t lanes, double width, double startY, double endY) {
  // `lanes` must be at least 1. Lane 1 of 2 in a width of 200 starts at 101 and is 98 wide, which
  // leaves a gap between neighbours.
  const double laneWidth = width / static_cast<double>(lanes);
  return {laneWidth * static_cast<double>(lane) + 1, startY + 1, std::max(laneWidth - 2, 10.0),
          std::max(endY - startY - 2, 22.0)};
}

EntryBox timelineEntryBox(std::int64_t lane, std::int64_t lanes, double width, double startY, double endY) {
  const double room = std::max(width - kTimelineInset, 80.0);
  const double laneWidth = room / static_cast<double>(lanes);
  return {kTimelineInset + static_cast<double>(lane) * laneWidth, startY + 2, std::max(laneWidth - 6, 60.0),
          std::max(endY - startY - 4, 52.0)};
}

std::string gridHourLabel(std::int64_t hour) {
  return (hour < 10 ? "0" : "") + std::to_string(hour) + ":00";
}

std::string timelineHourLabel(std::int64_t hour, bool twentyFourHour) {
  if (twentyFourHour) return gridHourLabel(hour);
  // Hours 0 and 24 both read "12 AM", 12 reads "12 PM" and 13 reads "1 PM".
  const std::int64_t twelve = hour % 12 == 0 ? 12 : hour % 12;
  return std::to_string(twelve) + (hour < 12 || hour == 24 ? " AM" : " PM");
}

WeekChange weekChange(std::int64_t doneMinutes, std::int64_t lastWeekDoneMinutes, const Catalogue& texts) {
  if (lastWeekDoneMinutes == 0) {
    if (doneMinutes == 0) return {"—", false};
    return {std::string(texts.i18n("new")), false};
  }
  const auto n = static_cast<std::int64_t>(std::round(static_cast<double>(doneMinutes - lastWeekDoneMinutes) /
                                                      static_cast<double>(lastWeekDoneMinutes) * 100.0));
  if (n >= 0) return {"+" + std::to_string(n) + "%", false};
  return {std::to_string(n) + "%", true};
}

std::string startsLine(const StudySession& session, CalendarDay today, std::int64_t nowMinute,
                       const Catalogue& texts, const std::string& time, const std::string& date) {
  if (session.date != today) return date + " • " + time;
  const std::int64_t d = session.startMinute - nowMinute;
  // From 1 to 599 minutes ahead a countdown is written, 135 as 2h 15m; a start that has come, or
  // is ten hours off or more, shows its time instead.
  if (d < 1 || d > 599) return fillPlaceholder(texts.i18n("Today • {time}"), "time", time);
  if (d < 60) return fillPlaceholder(texts.i18n("Starts in {m}m"), "m", std::to_string(d));
  return fillPlaceholders(texts.i18n("Starts in {h}h {m}m"),
                          {{"h", std::to_string(d / 60)}, {"m", std::to_string(d % 60)}});
}

}  // namespace orvane::screens
