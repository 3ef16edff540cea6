/*
 * Checks the words, numbers and thresholds that the progress page shows, calling the rule
 * functions directly with hand-built values and no window. Table-driven cases run one rule over
 * several inputs, and the other tests compare whole sentences in English, Spanish and French. Most
 * expectations are exact strings, so a change in rounding, plural forms, separators or date format
 * shows up here. Dates are fixed rather than read from a clock, which keeps the weekday names in
 * the expected texts stable.
 */
#include "screens/progress/progress_rules.h"

#include <gtest/gtest.h>

#include "i18n/localized_formatting.h"

namespace orvane::screens::progress {
namespace {

using namespace std::chrono;

const CalendarDay kToday = local_days{2026y / 3 / 11};  // a Wednesday

// Each formatter is built once, on the first call, and lives until the program ends, so callers
// may keep the reference. A language other than "es" or "fr" gets the English one.
const LocalizedFormatting& formatting(const std::string& language) {
  static const LocalizedFormatting en("en"), es("es"), fr("fr");
  return language == "es" ? es : language == "fr" ? fr : en;
}

ExamOutlook outlook(ExamOutlookKind kind, std::int64_t planned, std::int64_t needed, std::int64_t covered,
                    std::int64_t total) {
  // The exam day is fixed here, which is why each piece of advice in the table below names Mar 17
  // or 17 mar.
  return ExamOutlook{.examId = 1,
                     .courseId = 1,
                     .examDay = local_days{2026y / 3 / 17},
                     .outlook = kind,
                     .plannedMinutes = planned,
                     .neededMinutes = needed,
                     .topicsCovered = covered,
                     .topicsTotal = total};
}

TEST(ProgressRules, TheOutlookInWordsNumbersAndAdvice) {
  // Minutes are shown as hours with at most one decimal: 840 of 1200 gives 14 of 20, 90 gives 1.5,
  // and 20 gives 0.33, shown as 0,3 in Spanish. With no topics at all the topics part is left out
  // instead of reading 0 of 0.
  const struct {
    ExamOutlook outlook;
    const char* language;
    const char* word;
    const char* numbers;
    const char* advice;  // empty: none
  } cases[] = {
      {outlook(ExamOutlookKind::onTrack, 840, 1200, 6, 9), "en", "On track",
       "14 of 20 h planned · 6 of 9 topics", ""},
      {outlook(ExamOutlookKind::tight, 90, 1200, 6, 9), "en", "Tight", "1.5 of 20 h planned · 6 of 9 topics",
       "Add study time before Mar 17, then Generate Plan."},
      {outlook(ExamOutlookKind::atRisk, 0, 0, 0, 0), "en", "At risk", "0 of 0 h planned",
       "Add study time before Mar 17, then Generate Plan."},
      {outlook(ExamOutlookKind::onTrack, 840, 1200, 6, 9), "es", "Vas bien",
       "14 de 20 h planificadas · 6 de 9 temas", ""},
      {outlook(ExamOutlookKind::tight, 90, 1200, 6, 9), "es", "Justo",
       "1,5 de 20 h planificadas · 6 de 9 temas",
       "Añade tiempo de estudio antes del 17 mar y luego pulsa «Generar plan»."},
      {outlook(ExamOutlookKind::atRisk, 20, 1200, 0, 3), "es", "En riesgo",
       "0,3 de 20 h planificadas · 0 de 3 temas",
       "Añade tiempo de estudio antes del 17 mar y luego pulsa «Generar plan»."},
  };
  for (const auto& c : cases) {
    const LocalizedFormatting& f = formatting(c.language);
    EXPECT_EQ(outlookWord(c.outlook.outlook, f.texts()), c.word);
    EXPECT_EQ(outlookNumbers(c.outlook, f), c.numbers);
    // Missing advice is compared as the empty string, which is how the table marks the on-track
    // cases.
    EXPECT_EQ(outlookAdvice(c.outlook, f).value_or(""), c.advice);
  }
  EXPECT_EQ(outlookSpoken(outlook(ExamOutlookKind::onTrack, 840, 1200, 6, 9), formatting("en")),
            "On track. 14 of 20 h planned · 6 of 9 topics");
}

TEST(ProgressRules, HeatLevelsAreQuartersOfTheBusiestDay) {
  // The upper edge of each quarter belongs to the lower level: 25 of 100 is level 1 and 26 is
  // level 2. A single minute already leaves level 0, and a busiest day of 0 gives level 0 even for
  // 5 minutes.
  const struct {
    std::int64_t minutes, most;
    int level;
  } cases[] = {{0, 100, 0},  {1, 100, 1},  {25, 100, 1},  {26, 100, 2}, {50, 100, 2},
               {75, 100, 3}, {76, 100, 4}, {100, 100, 4}, {5, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(heatLevel(c.minutes, c.most), c.level) << c.minutes << " of " << c.most;
}

TEST(ProgressRules, TheStreakRunsBackFromItsLastDay) {
  StudyHeatmap map;
  // Three days ending yesterday are Mar 8, 9 and 10, so today and Mar 7 fall just outside on
  // either side.
  map.streak = 3;
  map.streakEnd = kToday - days{1};
  EXPECT_FALSE(inStreak(map, kToday));
  EXPECT_TRUE(inStreak(map, kToday - days{1}));
  EXPECT_TRUE(inStreak(map, kToday - days{3}));
  EXPECT_FALSE(inStreak(map, kToday - days{4}));
  map.streak = 0;
  map.streakEnd.reset();
  EXPECT_FALSE(inStreak(map, kToday - days{1}));
}

TEST(ProgressRules, TextAlternativesGiveASummaryThenTheNumbers) {
  StudyHeatmap map;
  // Entry 0 is Monday, Mar 9, so the 30 and 50 minutes fall on Tuesday and Wednesday. Their sum of
  // 80 minutes is 1.33 h, shown as 1.3, and days without study are not listed.
  map.firstDay = local_days{2026y / 3 / 9};
  map.minutes = {0, 30, 50, 0, 0, 0, 0};
  map.today = kToday;
  map.streak = 2;
  map.streakEnd = kToday;
  EXPECT_EQ(
      heatmapAlternative(map, formatting("en")),
      "2 days studied, 1.3 h in all; a streak of 2 days. Tue, Mar 10: 30 min studied; Wed, Mar 11: 50 min "
      "studied.");
  // 100 minutes are 1.67 h, shown as 1,7, and 1 + 3 reviews make 4. Unlike in the heatmap's text,
  // a day with 0 minutes is still listed.
  const std::vector<ComingDay> coming{{kToday, 100, 1}, {kToday + days{1}, 0, 3}};
  EXPECT_EQ(comingAlternative(coming, formatting("es")),
            "1,7 h planificadas y 4 repasos pendientes en los próximos 14 días. mié, 11 mar: 100 min "
            "planificados, 1 "
            "repaso pendiente; jue, 12 mar: 0 min planificados, 3 repasos pendientes.");
  // One review is one in the summary too, and French counts none as one.
  const std::vector<ComingDay> oneReview{{kToday, 30, 1}, {kToday + days{1}, 0, 0}};
  EXPECT_EQ(comingAlternative(oneReview, formatting("en")),
            "0.5 h planned and 1 review due in the next 14 days. Wed, Mar 11: 30 min planned, 1 review due; "
            "Thu, Mar 12: 0 min planned, 0 reviews due.");
  EXPECT_THAT(comingAlternative(oneReview, formatting("fr")),
              ::testing::EndsWith(": 0 min planifiées, 0 révision à faire."));
  RecallWeek week{local_days{2026y / 3 / 9}, 3.25, 4, {1, 2, 0, 3}};
  // 3.25 is exact in binary, so this is a true tie: it must round up to 3.3, where rounding ties
  // to even would give 3.2.
  EXPECT_EQ(recallWeekValue(week, formatting("en")),
            "Week of Mar 9: average recall 3.3 of 5; topics in boxes 1 to 4: 1, 2, 0, 3");
  // Without an average only the rating part changes; the box counts are still told.
  week.averageRating.reset();
  EXPECT_EQ(recallWeekValue(week, formatting("es")),
            "Semana del 9 mar: sin valoraciones; temas en las cajas 1 a 4: 1, 2, 0, 3");
}

}  // namespace
}  // namespace orvane::screens::progress
