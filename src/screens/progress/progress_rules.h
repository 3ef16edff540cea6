#pragma once
// What the Progress page and the exam outlooks write, worked out without widgets: the outlook's words,
// numbers and advice, the shade of a heatmap day, the value read out for each part of a picture, and
// each picture's text alternative (a summary, then the numbers).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/exam_outlook.h"
#include "state/progress_pictures.h"
#include "i18n/catalogue.h"

namespace orvane {
class LocalizedFormatting;
}

namespace orvane::screens::progress {

// "On track", "Tight", "At risk".
std::string outlookWord(ExamOutlookKind kind, const Catalogue& texts);
// "14 of 20 h planned · 6 of 9 topics"; without topics only the hours.
std::string outlookNumbers(const ExamOutlook& outlook, const LocalizedFormatting& formatting);
// What would help, when the exam is not on track: more time before it, then a new plan.
std::optional<std::string> outlookAdvice(const ExamOutlook& outlook, const LocalizedFormatting& formatting);
// The word, the numbers and the advice in one line, for screen readers.
std::string outlookSpoken(const ExamOutlook& outlook, const LocalizedFormatting& formatting);

// Hours to one decimal, without a trailing zero: 14, 1.5 ("1,5" in Spanish).
std::string hoursNumber(std::int64_t minutes, const LocalizedFormatting& formatting);

// The shade of a day: 0 nothing done, then 1 to 4 by quarters of the busiest day of the term.
int heatLevel(std::int64_t minutes, std::int64_t mostMinutes);
std::int64_t mostMinutes(const StudyHeatmap& map);
// Whether the day is one of the current streak's.
bool inStreak(const StudyHeatmap& map, CalendarDay day);

std::string heatmapDayValue(CalendarDay day, std::int64_t minutes, const LocalizedFormatting& formatting);
std::string heatmapAlternative(const StudyHeatmap& map, const LocalizedFormatting& formatting);

std::string courseWeekValue(const CourseWeeks& course, CalendarDay monday, std::size_t week,
                            const LocalizedFormatting& formatting);
std::string courseWeeksAlternative(const WeeklyCourseMinutes& weeks, const LocalizedFormatting& formatting);

std::string recallWeekValue(const RecallWeek& week, const LocalizedFormatting& formatting);
std::string recallAlternative(const std::vector<RecallWeek>& weeks, const LocalizedFormatting& formatting);

std::string comingDayValue(const ComingDay& day, const LocalizedFormatting& formatting);
std::string comingAlternative(const std::vector<ComingDay>& days, const LocalizedFormatting& formatting);

}  // namespace orvane::screens::progress
