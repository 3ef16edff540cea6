/*
 * Checks the calendar's date, time and layout arithmetic by calling its functions directly,
 * without a window. Most tests feed literal values and compare exact results, so a changed
 * constant or rounding rule shows up as a wrong number. Times of day are minutes since midnight:
 * 480 is 8:00 and 1260 is 21:00. The last test alone needs an application state with a database,
 * because it gathers entries from stored courses, class meetings and sessions.
 */
#include <gtest/gtest.h>

#include "i18n/catalogue.h"

#include "screens/calendar/calendar_rules.h"
#include "support/records.h"
#include "support/state_harness.h"

namespace orvane::screens {
namespace {

using namespace std::chrono;
using testing::makeCourse;
using testing::makeMeeting;
using testing::makeSession;

// Sets the duration after makeSession so that each case controls where its entry ends, which the
// hour window depends on as much as on the start. The date is the same for all, even for entries
// placed in different days' lists.
DayEntry sessionAt(std::int64_t start, std::int64_t duration) {
  StudySession s = makeSession(1, local_days{2026y / 3 / 11}, start);
  s.durationMinutes = duration;
  return DayEntry(s);
}

TEST(HourWindow, KeepsEightToNineAndGrowsToWholeHoursAroundEveryEntry) {
  // The outer list holds days and each inner list the entries of one day. No days at all still
  // gives the default window of 8:00 to 21:00.
  EXPECT_EQ(hourWindow({}), (HourWindow{480, 1260}));
  EXPECT_EQ(hourWindow({{sessionAt(600, 50)}}), (HourWindow{480, 1260}));
  // The earliest start and the latest end may come from different days, with an empty day between.
  // 435 goes down to 420, and 1280 + 50 = 1330 goes up to 1380.
  EXPECT_EQ(hourWindow({{sessionAt(435, 50)}, {}, {sessionAt(1280, 50)}}), (HourWindow{420, 1380}));
  // Growth goes by the end of an entry, not its start: 1260 is still inside the default window,
  // but 1260 + 70 = 1330 needs the hour up to 1380.
  EXPECT_EQ(hourWindow({{sessionAt(390, 50), sessionAt(1260, 70)}}), (HourWindow{360, 1380}));
  EXPECT_EQ(hourWindow({{sessionAt(1200, 60)}}), (HourWindow{480, 1260}));  // ends on the hour
}

TEST(Anchors, ResetLooksAtTheDayAndSteppingKeepsTheSelectedDay) {
  const CalendarDay friday = local_days{2026y / 1 / 2};
  // The week anchor is the Monday and the month anchor the first of the day's own month, so here
  // they fall in different years. The three-day view below starts at the day itself.
  EXPECT_EQ(anchorsAt(CalendarView::week, friday),
            (CalendarAnchors{local_days{2025y / 12 / 29}, local_days{2026y / 1 / 1}, friday}));
  EXPECT_EQ(anchorsAt(CalendarView::threeDay, friday).anchor, friday);

  struct Step {
    CalendarView view;
    CalendarAnchors from;
    int delta;
    CalendarDay anchor, month;
  };
  // Differs from each anchor in the table, so a step that overwrote the selected day with one of
  // them would be noticed.
  const CalendarDay keep = local_days{2025y / 12 / 20};
  // The view decides which anchor moves: week shifts the anchor by 7 days, three-day by 3, and
  // month shifts only the month. The other one must stay, so stepping the week from 29 December to
  // 5 January leaves the month on December.
  const Step steps[] = {
      // across the year end
      {CalendarView::week,
       {local_days{2025y / 12 / 29}, local_days{2025y / 12 / 1}, keep},
       1,
       local_days{2026y / 1 / 5},
       local_days{2025y / 12 / 1}},
      {CalendarView::month,
       {local_days{2025y / 12 / 29}, local_days{2025y / 12 / 1}, keep},
       1,
       local_days{2025y / 12 / 29},
       local_days{2026y / 1 / 1}},
      {CalendarView::month,
       {local_days{2026y / 1 / 5}, local_days{2026y / 1 / 1}, keep},
       -1,
       local_days{2026y / 1 / 5},
       local_days{2025y / 12 / 1}},
      {CalendarView::threeDay,
       {local_days{2025y / 12 / 30}, local_days{2025y / 12 / 1}, keep},
       1,
       local_days{2026y / 1 / 2},
       local_days{2025y / 12 / 1}},
      // across the spring change of the test's zone (29 March 2026) and back over the autumn one
      {CalendarView::threeDay,
       {local_days{2026y / 3 / 28}, local_days{2026y / 3 / 1}, keep},
       1,
       local_days{2026y / 3 / 31},
       local_days{2026y / 3 / 1}},
      {CalendarView::week,
       {local_days{2026y / 3 / 30}, local_days{2026y / 3 / 1}, keep},
       -1,
       local_days{2026y / 3 / 23},
       local_days{2026y / 3 / 1}},
      {CalendarView::week,
       {local_days{2026y / 10 / 26}, local_days{2026y / 10 / 1}, keep},
       -1,
       local_days{2026y / 10 / 19},
       local_days{2026y / 10 / 1}},
  };
  for (const Step& s : steps) {
    const CalendarAnchors next = stepAnchors(s.view, s.from, s.delta);
    EXPECT_EQ(next.anchor, s.anchor);
    EXPECT_EQ(next.month, s.month);
    EXPECT_EQ(next.selectedDay, keep);
  }
}

TEST(MonthGrid, SixWeeksFromTheMondayOnOrBeforeTheFirst) {
  const auto june = monthGridDays(local_days{2026y / 6 / 1});  // starts on a Monday
  // 42 cells are six full weeks whatever the month's length. From 1 June the last one is 41 days
  // later, 12 July, so the tail belongs to the next month.
  ASSERT_EQ(june.size(), 42u);
  EXPECT_EQ(june.front(), local_days{2026y / 6 / 1});
  EXPECT_EQ(june.back(), local_days{2026y / 7 / 12});
  EXPECT_FALSE(isSameMonth(june.back(), local_days{2026y / 6 / 1}));  // dimmed

  const auto march = monthGridDays(local_days{2026y / 3 / 1});  // starts on a Sunday
  // A Sunday the 1st is the longest lead-in: six February days come first and 1 March lands at
  // index 6.
  EXPECT_EQ(march.front(), local_days{2026y / 2 / 23});
  EXPECT_FALSE(isSameMonth(march.front(), local_days{2026y / 3 / 1}));
  EXPECT_TRUE(isSameMonth(march[6], local_days{2026y / 3 / 1}));
  // The days run from date to date across the spring change.
  EXPECT_EQ(march[35], local_days{2026y / 3 / 30});
}

TEST(DropPosition, SnapsToTheNearestQuarterHourAndEndsByMidnight) {
  // 487 / 15 is about 32.5 but just below it, so it rounds to 32 quarters, 480; 488 is just above
  // and gives 33 quarters, 495.
  EXPECT_EQ(snappedStartMinute(487, 50), 480);
  EXPECT_EQ(snappedStartMinute(488, 50), 495);
  EXPECT_EQ(snappedStartMinute(487.5, 50), 495);  // halves away from zero
  // The end limit wins over the quarter-hour grid: 1400 snaps to 1395, but a 50-minute session
  // must start by 1440 - 50 = 1390, which is no quarter hour.
  EXPECT_EQ(snappedStartMinute(1400, 50), 1390);
  EXPECT_EQ(snappedStartMinute(-30, 50), 0);
  EXPECT_EQ(clampedStartMinute(1391, 50), 1390);

  // 780 minutes over a height of 780 make one unit per minute, so 600 lies 120 below the start at
  // 480.
  const MinuteScale grid = MinuteScale::fitted({480, 1260}, 780);
  EXPECT_DOUBLE_EQ(grid.yOf(600), 120);
  EXPECT_DOUBLE_EQ(grid.minuteAt(120), 600);
  // The timeline takes no height, since its scale is fixed: an hour is 96 units, 1.6 per minute.
  // The way back agrees: 144 / 1.6 = 90 minutes after 420 is 510.
  const MinuteScale timeline = MinuteScale::timeline({420, 1260});
  EXPECT_DOUBLE_EQ(timeline.yOf(480), 96);
  EXPECT_DOUBLE_EQ(timeline.minuteAt(144), 510);
}

TEST(EntryBoxes, LanesShareTheWidthButKeepAMinimum) {
  // Two lanes of 100 are 50 wide each, and a gap of 1 is kept on every side: lane 1 starts at 50 +
  // 1 and is 50 - 2 wide. The height loses the same 2, from 90 - 40 = 50 to 48.
  const EntryBox second = gridEntryBox(1, 2, 100, 40, 90);
  EXPECT_DOUBLE_EQ(second.left, 51);
  EXPECT_DOUBLE_EQ(second.width, 48);
  EXPECT_DOUBLE_EQ(second.top, 41);
  EXPECT_DOUBLE_EQ(second.height, 48);
  // Three lanes of 24 would leave 8 - 2 = 6 each, so the minimum width of 10 applies. In the same
  // way a very short entry is raised to a height of 22 in the grid and 52 in the timeline.
  for (int lane = 0; lane < 3; ++lane) EXPECT_DOUBLE_EQ(gridEntryBox(lane, 3, 24, 0, 5).width, 10);
  EXPECT_DOUBLE_EQ(gridEntryBox(0, 1, 100, 0, 5).height, 22);
  const EntryBox card = timelineEntryBox(1, 2, 370, 0, 10);
  EXPECT_DOUBLE_EQ(card.left, 220);
  EXPECT_DOUBLE_EQ(card.width, 144);
  EXPECT_DOUBLE_EQ(card.height, 52);
}

TEST(HourLabels, GridAlwaysTwentyFourHourTimelineByLanguage) {
  EXPECT_EQ(gridHourLabel(8), "08:00");
  EXPECT_EQ(gridHourLabel(21), "21:00");
  EXPECT_EQ(timelineHourLabel(8, true), "08:00");
  EXPECT_EQ(timelineHourLabel(0, false), "12 AM");
  EXPECT_EQ(timelineHourLabel(12, false), "12 PM");
  EXPECT_EQ(timelineHourLabel(21, false), "9 PM");
  // Hour 24 is the closing edge of a day that runs to midnight and reads like hour 0, not as 12
  // PM.
  EXPECT_EQ(timelineHourLabel(24, false), "12 AM");
}

TEST(WeeklySummary, ChangeAgainstLastWeek) {
  struct Case {
    std::int64_t done, last;
    const char* language;
    const char* text;
    bool negative;
  };
  // The change is relative to last week: (150 - 100) / 100 is +50%. With nothing last week there
  // is no base to divide by, so a word or a dash stands in. An unchanged week reads +0% and does
  // not count as negative.
  const Case cases[] = {
      {150, 100, "en", "+50%", false}, {150, 200, "en", "-25%", true}, {100, 100, "en", "+0%", false},
      {0, 0, "en", "—", false},        {30, 0, "en", "new", false},    {30, 0, "es", "nuevo", false},
      {0, 90, "es", "-100%", true},
  };
  for (const Case& c : cases) {
    const WeekChange change = weekChange(c.done, c.last, Catalogue(c.language));
    EXPECT_EQ(change.text, c.text) << c.done << " vs " << c.last;
    EXPECT_EQ(change.negative, c.negative);
  }
}

TEST(NextSession, StartsLine) {
  const CalendarDay today = local_days{2026y / 3 / 11};
  // startsLine takes the time and date already formatted, so single letters are enough to show
  // which of them it uses.
  const std::string time = "T";
  const std::string date = "D";
  const Catalogue english("en"), spanish("es");
  // A default argument cannot use a local variable, which is why a null catalogue stands for
  // English and the date is written out again instead of naming today.
  auto line = [&](std::int64_t start, const Catalogue* texts = nullptr,
                  CalendarDay day = local_days{2026y / 3 / 11}) {
    return startsLine(makeSession(1, day, start), today, 600, texts ? *texts : english, time, date);
  };
  EXPECT_EQ(line(635), "Starts in 35m");
  // The current minute is 600, so 725 is 125 minutes ahead, 2h 5m. At 1300 the start is 700
  // minutes away, too far for a countdown, and the clock time is shown instead.
  EXPECT_EQ(line(725), "Starts in 2h 5m");
  EXPECT_EQ(line(725, &spanish), "Comienza en 2 h 5 min");
  EXPECT_EQ(line(1300), "Today • T");
  EXPECT_EQ(line(595), "Today • T");  // started, still running
  // A start at the current minute already counts as begun: no countdown of zero minutes.
  EXPECT_EQ(line(600, &spanish), "Hoy • T");
  EXPECT_EQ(line(600, &english, local_days{2026y / 3 / 12}), "D • T");
}

TEST(EntriesByDay, MeetingsAndSessionsOfEachDayWithoutHiddenCourses) {
  testing::StateHarness h(LocalDateTime{local_days{2026y / 3 / 11}} + 9h);
  AppState& state = h.load();
  Course calculus = makeCourse("Calculus");
  calculus.startDate = local_days{2026y / 1 / 5};
  calculus.endDate = local_days{2026y / 6 / 30};
  Course physics = calculus;
  physics.name = "Physics";
  const std::int64_t c = state.addCourse(calculus).id;
  const std::int64_t p = state.addCourse(physics).id;
  state.addClassMeeting(makeMeeting(c, 3, 600));  // Wednesdays 10:00
  state.addClassMeeting(makeMeeting(p, 4, 540));
  // Inserted out of time order, so that the sorted result below is the work of entriesByDay. The
  // session on 20 March lies beyond the four days asked for and must not appear.
  h.db->insertSessions(
      {makeSession(c, local_days{2026y / 3 / 11}, 900), makeSession(p, local_days{2026y / 3 / 11}, 480),
       makeSession(c, local_days{2026y / 3 / 11}, 600), makeSession(c, local_days{2026y / 3 / 14}, 480),
       makeSession(c, local_days{2026y / 3 / 20}, 480)});
  // The sessions went straight into the database, past the state, which has to load again to see
  // them.
  state.load();

  const auto days = entriesByDay(state, local_days{2026y / 3 / 11}, 4, {});
  ASSERT_EQ(days.size(), 4u);
  ASSERT_EQ(days[0].size(), 4u);
  EXPECT_EQ(days[0][0].startMinute(), 480);
  EXPECT_TRUE(days[0][1].meeting());  // the meeting before the session of the same start
  EXPECT_TRUE(days[0][2].session());
  EXPECT_EQ(days[0][3].startMinute(), 900);
  EXPECT_EQ(days[1].size(), 1u);  // Thursday's meeting
  // A day without entries keeps its place in the result, so an index is the number of days after
  // the first.
  EXPECT_TRUE(days[2].empty());
  EXPECT_EQ(days[3].size(), 1u);

  // Hiding Physics takes its 8:00 session from Wednesday, leaving three entries, and its class
  // meeting, the only entry, from Thursday.
  const auto hidden = entriesByDay(state, local_days{2026y / 3 / 11}, 4, {p});
  EXPECT_EQ(hidden[0].size(), 3u);
  EXPECT_TRUE(hidden[1].empty());
}

}  // namespace
}  // namespace orvane::screens
