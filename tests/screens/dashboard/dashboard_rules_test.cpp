/*
 * Checks the wording, rounding and layout thresholds of the dashboard by calling its rule
 * functions directly and comparing what they return. Many tests walk a table of cases in English
 * and Spanish, with the values on either side of a limit next to each other. Rules that depend on
 * the time receive the day or moment as an argument, so the results do not hang on when the tests
 * run. The tests share only a fixed day and two small helpers, and none leaves state behind that
 * another needs.
 */
#include "screens/dashboard/dashboard_rules.h"

#include <gtest/gtest.h>

#include "i18n/catalogue.h"

#include "i18n/localized_formatting.h"
#include "i18n/placeholders.h"

namespace orvane::screens::dashboard {
namespace {

using namespace std::chrono;

const CalendarDay kToday = local_days{2026y / 3 / 11};  // a Wednesday

// Both formatters are built on the first call and then kept, so the returned reference stays valid
// for the tests. Every language code other than "es" gets the English one.
const LocalizedFormatting& formatting(const std::string& language) {
  static const LocalizedFormatting en("en"), es("es");
  return language == "es" ? es : en;
}

// Builds a session with just the fields set here; the rest keep their defaults. A topic is not
// among them, because the rules under test take the topic's name as a separate argument.
StudySession session(CalendarDay day, std::int64_t start, SessionType type = SessionType::study,
                     std::int64_t minutes = 50) {
  StudySession s;
  s.courseId = 1;
  s.date = day;
  s.startMinute = start;
  s.durationMinutes = minutes;
  s.type = type;
  return s;
}

// The greeting changes at 12 and at 18, so 11 and 17 are the last hours of their parts of the day.
// Midnight already counts as morning.
TEST(DashboardRules, GreetingByHour) {
  const struct {
    int hour;
    const char* language;
    const char* expected;
  } cases[] = {
      {0, "en", "Good morning."},    {9, "en", "Good morning."},    {11, "en", "Good morning."},
      {12, "en", "Good afternoon."}, {17, "en", "Good afternoon."}, {18, "en", "Good evening."},
      {23, "en", "Good evening."},   {9, "es", "Buenos días."},     {12, "es", "Buenas tardes."},
      {18, "es", "Buenas noches."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(greetingHeadline(c.hour, Catalogue(c.language)), c.expected) << c.hour << c.language;
}

// Singular or plural follows the rounded figure, not the minutes: 57 minutes are 0.95 h, which
// rounds to 1 and reads "1 hour". As a double 0.95 lies slightly below its decimal value, so
// printing it directly with one decimal would give 0.9. At the low end 3 minutes (0.05 h) show as
// 0.1 and 2 minutes as 0.
TEST(DashboardRules, HoursPhraseToOneDecimal) {
  const struct {
    std::int64_t minutes;
    const char* language;
    const char* expected;
  } cases[] = {
      {90, "en", "1.5 hours"}, {60, "en", "1 hour"},   {57, "en", "1 hour"},    {3, "en", "0.1 hours"},
      {2, "en", "0 hours"},    {120, "en", "2 hours"}, {90, "es", "1,5 horas"}, {57, "es", "1 hora"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(hoursPhrase(c.minutes, formatting(c.language)), c.expected) << c.minutes << c.language;
  // The phrase brings its own unit into the template, so the choice between "hour" and "hours" is
  // made before the sentence is put together.
  EXPECT_EQ(
      fillPlaceholder(focusSummaryTemplate(Catalogue("en")), "hours", hoursPhrase(90, formatting("en"))),
      "You've mastered 1.5 hours of deep focus today. Ready for your next dive?");
  EXPECT_TRUE(showsDateUnderGreeting(0));
  EXPECT_FALSE(showsDateUnderGreeting(1));
}

// The session starts at 14:30 in each row, and the clock stays on kToday while the session's day
// varies. At 12:15 there are 135 minutes left, shown as 2 h 15 min; at exactly 60 minutes the hour
// form takes over with "1 h 0 min". From the start onwards the text stays at "now", and a session
// on another day gets no countdown.
TEST(DashboardRules, StartingInWording) {
  const CalendarDay tomorrow = kToday + days{1};
  const struct {
    CalendarDay day;
    minutes now;
    const char* language;
    const char* expected;
  } cases[] = {
      {kToday, 14h + 0min, "en", "Starting in 30 min"},
      {kToday, 14h + 29min, "en", "Starting in 1 min"},
      {kToday, 12h + 15min, "en", "Starting in 2 h 15 min"},
      {kToday, 13h + 30min, "en", "Starting in 1 h 0 min"},
      {kToday, 14h + 30min, "en", "Starting now"},
      {kToday, 15h + 0min, "en", "Starting now"},
      {tomorrow, 14h + 0min, "en", "Starting"},
      {kToday, 14h + 0min, "es", "Comienza en 30 min"},
      {kToday, 12h + 15min, "es", "Comienza en 2 h 15 min"},
      {kToday, 14h + 30min, "es", "Comienza ahora"},
      {tomorrow, 9h + 0min, "es", "Comienza"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        startingInText(session(c.day, 14 * 60 + 30), LocalDateTime(kToday) + c.now, Catalogue(c.language)),
        c.expected)
        << c.now.count() << c.language;
}

TEST(DashboardRules, ScheduledDayAndNextUpLine) {
  EXPECT_EQ(scheduledForText(kToday, kToday, formatting("en")), "Scheduled for\ntoday");
  EXPECT_EQ(scheduledForText(kToday, kToday, formatting("es")), "Programada para\nhoy");
  const CalendarDay tomorrow = kToday + days{1};
  // The expected date comes from the same formatter, so this line checks the wording and the date
  // pattern, not how a locale spells the day.
  EXPECT_EQ(scheduledForText(tomorrow, kToday, formatting("en")),
            "Scheduled for\n" + formatting("en").date(LocalDateTime(tomorrow), "MMMEd"));

  // A topic replaces the duration in the line. Without one the length is shown, and 25 minutes are
  // passed so that the helper's default of 50 cannot slip through unnoticed.
  const struct {
    SessionType type;
    std::optional<std::string> topic;
    const char* language;
    const char* expected;
  } cases[] = {
      {SessionType::review, std::nullopt, "en", "25 min review session"},
      {SessionType::review, std::nullopt, "es", "Sesión de repaso de 25 min"},
      {SessionType::study, std::nullopt, "en", "25 min focus session"},
      {SessionType::study, std::nullopt, "es", "Sesión de estudio de 25 min"},
      {SessionType::review, "Eigenvalues", "en", "Review: Eigenvalues"},
      {SessionType::study, "Alkanes", "es", "Estudio: Alkanes"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nextUpLine(session(kToday, 600, c.type, 25), c.topic, Catalogue(c.language)), c.expected)
        << c.expected;
}

// With no session left, the day's total decides between a target that was hit and a rest day. The
// sentence keeps its {count} placeholder and the count comes back separately, already in singular
// or plural, so the caller can put it in itself. In the forms without a placeholder the count is
// empty.
TEST(DashboardRules, DailyProgressLineInItsThreeForms) {
  const struct {
    std::int64_t plannedLeft, totalMinutes;
    const char* language;
    const char* sentence;
    const char* count;
  } cases[] = {
      {1, 150, "en", "{count} left to hit target.", "1 session"},
      {3, 150, "en", "{count} left to hit target.", "3 sessions"},
      {2, 100, "es", "{count} para alcanzar tu objetivo.", "2 sesiones"},
      {1, 50, "es", "{count} para alcanzar tu objetivo.", "1 sesión"},
      {0, 150, "en", "Target hit. Well done!", ""},
      {0, 0, "en", "Rest day — nothing planned.", ""},
      {0, 150, "es", "¡Objetivo alcanzado! ¡Bien hecho!", ""},
      {0, 0, "es", "Día libre: no hay nada planificado.", ""},
  };
  for (const auto& c : cases) {
    const ProgressLine line = dailyProgressLine(c.plannedLeft, c.totalMinutes, Catalogue(c.language));
    EXPECT_EQ(line.sentence, c.sentence);
    EXPECT_EQ(line.count, c.count);
  }
}

// The pills stop at seven while the streak goes on: nine days still fill seven. Only a streak of
// exactly one takes the singular, so zero reads as plural.
TEST(DashboardRules, StreakPillsAndUnit) {
  const struct {
    std::int64_t streak;
    int pills;
    const char* en;
    const char* es;
  } cases[] = {
      {0, 0, "Days Strong", "Días seguidos"},
      {1, 1, "Day Strong", "Día seguido"},
      {7, 7, "Days Strong", "Días seguidos"},
      {9, 7, "Days Strong", "Días seguidos"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(filledStreakPills(c.streak), c.pills);
    EXPECT_EQ(streakUnit(c.streak, Catalogue("en")), c.en);
    EXPECT_EQ(streakUnit(c.streak, Catalogue("es")), c.es);
  }
}

// Recall is the average rating as a share of 5, so 3.6 becomes 72%. Average minutes round half up,
// 47.5 to 48. A missing average gives a dash, which keeps "no data" apart from a real zero.
TEST(DashboardRules, StatisticsFigures) {
  EXPECT_EQ(recallText(3.6), "72%");
  EXPECT_EQ(recallText(5.0), "100%");
  EXPECT_EQ(recallText(2.25), "45%");  // 45.0 exactly
  EXPECT_EQ(recallText(std::nullopt), "—");
  EXPECT_EQ(averageFocusText(47.5), "48m");
  EXPECT_EQ(averageFocusText(50.0), "50m");
  EXPECT_EQ(averageFocusText(std::nullopt), "—");
}

TEST(DashboardRules, VelocityPeakHeightsAndTotal) {
  const std::array<std::int64_t, 7> minutes{0, 30, 60, 0, 60, 12, 0};
  const VelocityBars bars = velocityBars(minutes);
  EXPECT_EQ(bars.peak, 2);  // the first of the two 60s
  // A day with minutes gets its share of the peak scaled into the range from 0.08 to 1: 30 of 60
  // gives 0.5 * 0.92 + 0.08 = 0.54, and 12 of 60 gives 0.264. An empty day gets the fixed 0.05, so
  // it stays lower than the shortest real bar.
  const std::array<double, 7> expected{0.05, 0.5 * 0.92 + 0.08, 1.0, 0.05, 1.0, 0.2 * 0.92 + 0.08, 0.05};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(bars.heights[i], expected[i]) << i;
  // The seven days add up to 162 minutes, which is 2.7 h.
  EXPECT_EQ(velocityTotalText(minutes, formatting("en")), "2.7 h this week");
  EXPECT_EQ(velocityTotalText(minutes, formatting("es")), "2,7 h esta semana");
  EXPECT_EQ(peakPillText(60, formatting("en")), "1h");
  EXPECT_EQ(peakPillText(90, formatting("es")), "1,5h");

  // A week without minutes has no peak to divide by, so the peak is absent and each bar takes the
  // height of an empty day.
  const VelocityBars none = velocityBars({});
  EXPECT_FALSE(none.peak);
  for (const double height : none.heights) EXPECT_DOUBLE_EQ(height, kEmptyDayHeight);
  // One minute against a long peak still shows as at least 8 %.
  EXPECT_GE(velocityBars({1, 600, 0, 0, 0, 0, 0}).heights[0], 0.08);
}

// English labels are a single letter, so Tuesday and Thursday share "T"; Spanish ones keep three
// letters, including the accent in "mié".
TEST(DashboardRules, VelocityDayLabels) {
  const CalendarDay monday = local_days{2026y / 3 / 9};
  EXPECT_EQ(velocityDayLabel(monday, formatting("en")), "M");
  EXPECT_EQ(velocityDayLabel(monday + days{3}, formatting("en")), "T");
  EXPECT_EQ(velocityDayLabel(monday, formatting("es")), "lun");
  EXPECT_EQ(velocityDayLabel(monday + days{2}, formatting("es")), "mié");
}

TEST(DashboardRules, TimelineDetailAndWeeklyGoal) {
  EXPECT_EQ(timelineDetail(session(kToday, 600), std::nullopt, Catalogue("en")), "50 min focus");
  EXPECT_EQ(timelineDetail(session(kToday, 600, SessionType::review), std::nullopt, Catalogue("es")),
            "50 min de repaso");
  EXPECT_EQ(timelineDetail(session(kToday, 600, SessionType::review), "Alkanes", Catalogue("en")),
            "Review: Alkanes");
  // 210 of 600 minutes are 3.5 of 10 hours, and whole hours lose their decimal. A goal of zero is
  // still written out as a plain pair.
  EXPECT_EQ(weeklyGoalText(210, 600, formatting("en")), "3.5/10h");
  EXPECT_EQ(weeklyGoalText(210, 600, formatting("es")), "3,5/10h");
  EXPECT_EQ(weeklyGoalText(0, 0, formatting("en")), "0/0h");
}

// The large figure is padded to two digits but not cut, so 123 keeps all three. Day 0 swaps the
// count for "Today" in both the unit and the chip. A chip is urgent up to and including three
// days.
TEST(DashboardRules, DeadlineTextsAndChipColours) {
  const struct {
    std::int64_t days;
    const char* padded;
    const char* unit;
    const char* chip;
    bool urgent;
  } cases[] = {
      {0, "00", "Today", "TODAY", true},         {2, "02", "Days left", "in 2 d", true},
      {3, "03", "Days left", "in 3 d", true},    {4, "04", "Days left", "in 4 d", false},
      {10, "10", "Days left", "in 10 d", false}, {123, "123", "Days left", "in 123 d", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(deadlineDaysText(c.days), c.padded);
    EXPECT_EQ(deadlineUnit(c.days, Catalogue("en")), c.unit);
    EXPECT_EQ(examChipDays(c.days, Catalogue("en")), c.chip);
    EXPECT_EQ(examChipIsUrgent(c.days), c.urgent) << c.days;
  }
  EXPECT_EQ(deadlineUnit(0, Catalogue("es")), "Hoy");
  EXPECT_EQ(deadlineUnit(5, Catalogue("es")), "Días restantes");
  EXPECT_EQ(examChipDays(0, Catalogue("es")), "HOY");
  EXPECT_EQ(examChipDays(2, Catalogue("es")), "en 2 d");
  // An exam whose course name is missing still gets a title, with "?" in the name's place.
  EXPECT_EQ(examChipTitle(std::nullopt, "Final"), "? • Final");
  EXPECT_EQ(deadlineLine("Algebra", "Midterm", kToday, formatting("en")),
            "Algebra • Midterm • " + formatting("en").date(LocalDateTime(kToday), "MMMEd"));
}

// The limits are 900 for two columns, 640 for Next Up beside the progress and 560 for the streak
// beside the statistics, each reached by the width itself and missed by one less. The braces fill
// the flags in that same order. The flags are compared one by one so that a failure names both the
// flag and the width.
TEST(DashboardRules, ArrangementByTheDashboardsWidth) {
  const struct {
    int width;
    Arrangement expected;
  } cases[] = {
      {1100, {true, true, true}},   {900, {true, true, true}},    {899, {false, true, true}},
      {640, {false, true, true}},   {639, {false, false, true}},  {560, {false, false, true}},
      {559, {false, false, false}}, {372, {false, false, false}},
  };
  for (const auto& c : cases) {
    const Arrangement a = arrangementFor(c.width);
    EXPECT_EQ(a.twoColumns, c.expected.twoColumns) << c.width;
    EXPECT_EQ(a.nextUpBesideProgress, c.expected.nextUpBesideProgress) << c.width;
    EXPECT_EQ(a.streakBesideStats, c.expected.streakBesideStats) << c.width;
  }
}

}  // namespace
}  // namespace orvane::screens::dashboard
