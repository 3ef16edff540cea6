#pragma once
// What the calendar shows, decided without widgets: the visible days, the hour window, positions and
// snapping of times, the month grid, and the figures of the side rail.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/day_layout.h"
#include "i18n/catalogue.h"
#include "models/calendar.h"
#include "models/study_session.h"

namespace orvane {
class AppState;
}

namespace orvane::screens {

enum class CalendarView { threeDay, week, month };

// The number of days a span view shows; 0 for the month view.
int spanDays(CalendarView view);

// The days and month the screen is looking at.
struct CalendarAnchors {
  CalendarDay anchor;       // first visible day; a Monday in the week view
  CalendarDay month;        // first day of the month shown by the month view
  CalendarDay selectedDay;  // the day the day strip and the month list show
  bool operator==(const CalendarAnchors&) const = default;
};

// Everything looks at `day` again: its week (week view) or itself, its month, and it is selected.
CalendarAnchors anchorsAt(CalendarView view, CalendarDay day);
// One step of the header's chevrons; `delta` is +1 or −1. The selected day stays.
CalendarAnchors stepAnchors(CalendarView view, const CalendarAnchors& anchors, int delta);

// `count` consecutive calendar days from `first`.
std::vector<CalendarDay> daysFrom(CalendarDay first, int count);
// The 42 days of the month grid: six Monday-to-Sunday rows from the Monday on or before the 1st.
std::vector<CalendarDay> monthGridDays(CalendarDay month);
bool isSameMonth(CalendarDay day, CalendarDay month);

// The meetings and then the sessions of each day, without hidden courses, sorted by start minute.
// One pass over the sessions for the whole range.
std::vector<std::vector<DayEntry>> entriesByDay(const AppState& state, CalendarDay first, int count,
                                                const std::set<std::int64_t>& hiddenCourseIds);

// The hours a day column shows: at least 8:00 to 21:00, grown to whole hours around every entry.
struct HourWindow {
  std::int64_t start = 480;
  std::int64_t end = 1260;
  bool operator==(const HourWindow&) const = default;
};
HourWindow hourWindow(const std::vector<std::vector<DayEntry>>& days);

// A column's mapping between minutes and vertical positions.
struct MinuteScale {
  HourWindow window;
  double pixelsPerMinute = 1.0;

  // The time grid fits the window into `height`; the day timeline has 96 per hour.
  static MinuteScale fitted(HourWindow window, double height);
  static MinuteScale timeline(HourWindow window);
  double yOf(double minute) const { return (minute - static_cast<double>(window.start)) * pixelsPerMinute; }
  double minuteAt(double y) const { return static_cast<double>(window.start) + y / pixelsPerMinute; }
};
inline constexpr double kTimelinePixelsPerHour = 96;

// A drop's start: the quarter hour nearest to `rawMinute` (halves away from zero), so that the session
// ends by midnight.
std::int64_t snappedStartMinute(double rawMinute, std::int64_t durationMinutes);
// A start kept inside the day for a session of that length.
std::int64_t clampedStartMinute(std::int64_t minute, std::int64_t durationMinutes);
// A length given by hand to a session starting at `startMinute`, kept to 15 to 240 minutes and to the day.
std::int64_t clampedLength(std::int64_t startMinute, std::int64_t minutes);
// The length a resize drag gives when the lower edge is at `rawEndMinute`: the nearest whole number of
// quarter hours (halves away from zero), kept as clampedLength keeps it.
std::int64_t snappedLength(std::int64_t startMinute, double rawEndMinute);

// Where an entry of lane `lane` of `lanes` is drawn in a column `width` wide, between the positions
// of its start and end.
struct EntryBox {
  double left, top, width, height;
};
EntryBox gridEntryBox(std::int64_t lane, std::int64_t lanes, double width, double startY, double endY);
EntryBox timelineEntryBox(std::int64_t lane, std::int64_t lanes, double width, double startY, double endY);
inline constexpr double kTimelineInset = 70;

// "08:00": the grid's hour labels, always 24-hour.
std::string gridHourLabel(std::int64_t hour);
// The timeline's hour labels: "08:00" in 24-hour form, else "8 AM", "12 PM".
std::string timelineHourLabel(std::int64_t hour, bool twentyFourHour);

// The weekly summary's change against last week: "+50%", "-25%", "new" or "—".
struct WeekChange {
  std::string text;
  bool negative = false;
};
WeekChange weekChange(std::int64_t doneMinutes, std::int64_t lastWeekDoneMinutes, const Catalogue& texts);

// When the next session starts, as the side rail writes it; `time` is its start as a time of day.
std::string startsLine(const StudySession& session, CalendarDay today, std::int64_t nowMinute,
                       const Catalogue& texts, const std::string& time, const std::string& date);

}  // namespace orvane::screens
