/*
 * Turns study data into the words and numbers the Progress page shows and speaks. The functions
 * keep no state: they take plain data and a formatting object, which also gives access to the
 * translated texts. Values for a single part are built by the ...Value functions, and the
 * ...Alternative functions put a summary in front of those same strings, so a picture's readout
 * and its text alternative use the same wording. heatLevel, mostMinutes and inStreak hold the
 * arithmetic for the heatmap.
 */
#include "screens/progress/progress_rules.h"

#include <algorithm>
#include <cmath>

#include "i18n/catalogue.h"
#include "i18n/localized_formatting.h"
#include "i18n/placeholders.h"

namespace orvane::screens::progress {

namespace {

std::string dayText(CalendarDay day, const LocalizedFormatting& formatting) {
  return formatting.date(LocalDateTime(day), "MMMEd");
}

std::string weekText(CalendarDay monday, const LocalizedFormatting& formatting) {
  return fillPlaceholders(formatting.texts().i18n("Week of {day}"),
                          {{"day", formatting.date(LocalDateTime(monday), "MMMd")}});
}

std::string number(std::int64_t value) {
  return std::to_string(value);
}

// The separator goes in only once some text exists, so there is none at the start or the end, and
// an empty list gives an empty string.
std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

}  // namespace

std::string outlookWord(ExamOutlookKind kind, const Catalogue& texts) {
  switch (kind) {
    case ExamOutlookKind::onTrack:
      return std::string(texts.i18n("On track"));
    case ExamOutlookKind::tight:
      return std::string(texts.i18n("Tight"));
    case ExamOutlookKind::atRisk:
      return std::string(texts.i18n("At risk"));
  }
  // Reached only by a value outside the three kinds; the switch has no default, which lets
  // compilers warn when a new kind is not handled.
  return {};
}

std::string hoursNumber(std::int64_t minutes, const LocalizedFormatting& formatting) {
  // Dividing by 6 gives tenths of an hour, which are rounded before being turned back into hours:
  // 95 minutes are 15.83 tenths, rounded to 16, so 1.6. Halves round up for positive values: 45
  // minutes are 7.5 tenths and become 0.8.
  return formatting.number(static_cast<double>(std::lround(static_cast<double>(minutes) / 6.0)) / 10.0);
}

std::string outlookNumbers(const ExamOutlook& outlook, const LocalizedFormatting& formatting) {
  const Catalogue& texts = formatting.texts();
  std::string text = fillPlaceholders(texts.i18n("{planned} of {needed} h planned"),
                                      {{"planned", hoursNumber(outlook.plannedMinutes, formatting)},
                                       {"needed", hoursNumber(outlook.neededMinutes, formatting)}});
  // An exam without topics gets no topic part, rather than "0 of 0".
  if (outlook.topicsTotal > 0)
    text += fillPlaceholders(
        texts.i18n(" · {covered} of {total} topics"),
        {{"covered", number(outlook.topicsCovered)}, {"total", number(outlook.topicsTotal)}});
  return text;
}

// An empty result means on track; ExamOutlookView hides its advice line on it and outlookSpoken
// leaves the sentence out.
std::optional<std::string> outlookAdvice(const ExamOutlook& outlook, const LocalizedFormatting& formatting) {
  if (outlook.outlook == ExamOutlookKind::onTrack) return std::nullopt;
  return fillPlaceholders(formatting.texts().i18n("Add study time before {date}, then Generate Plan."),
                          {{"date", formatting.date(LocalDateTime(outlook.examDay), "MMMd")}});
}

std::string outlookSpoken(const ExamOutlook& outlook, const LocalizedFormatting& formatting) {
  std::vector<std::string> parts{outlookWord(outlook.outlook, formatting.texts()),
                                 outlookNumbers(outlook, formatting)};
  if (const auto advice = outlookAdvice(outlook, formatting)) parts.push_back(*advice);
  return joined(parts, ". ");
}

// Sorts a day into level 0 for no study or 1 to 4 by quarters of the busiest day, rounding up so
// that a single minute already shows. With most = 120, 30 minutes give (120 + 119) / 120 = 1, 31
// give (124 + 119) / 120 = 2, and 120 give 4. The clamp holds minutes above most at 4.
int heatLevel(std::int64_t minutes, std::int64_t most) {
  if (minutes <= 0 || most <= 0) return 0;
  return static_cast<int>(std::clamp<std::int64_t>((minutes * 4 + most - 1) / most, 1, 4));
}

std::int64_t mostMinutes(const StudyHeatmap& map) {
  // max_element on an empty range returns its end, which must not be dereferenced. The 0 returned
  // instead makes heatLevel answer 0.
  return map.minutes.empty() ? 0 : *std::max_element(map.minutes.begin(), map.minutes.end());
}

bool inStreak(const StudyHeatmap& map, CalendarDay day) {
  // The streak counts back from its last day, that day included: ending on the 10th with a length
  // of 3, it covers days after the 7th, so the 8th, 9th and 10th. A length of 0 covers no day.
  return map.streakEnd && day <= *map.streakEnd && day > *map.streakEnd - std::chrono::days{map.streak};
}

std::string heatmapDayValue(CalendarDay day, std::int64_t minutes, const LocalizedFormatting& formatting) {
  return fillPlaceholders(formatting.texts().i18n("{day}: {minutes} min studied"),
                          {{"day", dayText(day, formatting)}, {"minutes", number(minutes)}});
}

std::string heatmapAlternative(const StudyHeatmap& map, const LocalizedFormatting& formatting) {
  const Catalogue& texts = formatting.texts();
  std::int64_t total = 0;
  std::vector<std::string> studied;
  for (std::size_t i = 0; i < map.minutes.size(); ++i) {
    if (map.minutes[i] <= 0) continue;
    total += map.minutes[i];
    // The position is the date: entry i belongs to firstDay plus i days, so minutes needs an entry
    // for every day, zeros included.
    studied.push_back(heatmapDayValue(map.firstDay + std::chrono::days{i}, map.minutes[i], formatting));
  }
  // The hours come from the summed minutes and are rounded once, so the total can differ slightly
  // from adding up rounded days.
  const std::string summary =
      fillPlaceholders(texts.i18n("{days} days studied, {hours} h in all; a streak of {streak} days."),
                       {{"days", number(static_cast<std::int64_t>(studied.size()))},
                        {"hours", hoursNumber(total, formatting)},
                        {"streak", number(map.streak)}});
  return studied.empty() ? summary : summary + " " + joined(studied, "; ") + ".";
}

// week picks the entry in doneMinutes while monday only supplies the date, so the caller must pass
// the two for the same week.
std::string courseWeekValue(const CourseWeeks& course, CalendarDay monday, std::size_t week,
                            const LocalizedFormatting& formatting) {
  return fillPlaceholders(formatting.texts().i18n("{course}, {week}: {done} of {target} h"),
                          {{"course", course.name},
                           {"week", weekText(monday, formatting)},
                           {"done", hoursNumber(course.doneMinutes[week], formatting)},
                           {"target", hoursNumber(course.targetMinutes, formatting)}});
}

std::string courseWeeksAlternative(const WeeklyCourseMinutes& weeks, const LocalizedFormatting& formatting) {
  const Catalogue& texts = formatting.texts();
  std::int64_t met = 0;
  std::vector<std::string> values;
  for (const CourseWeeks& course : weeks.courses) {
    for (std::size_t week = 0; week < kProgressWeeks; ++week) {
      // Counts pairs of course and week, not weeks: two courses that both reach their target in
      // one week add 2. A course without a target adds nothing.
      if (course.targetMinutes > 0 && course.doneMinutes[week] >= course.targetMinutes) ++met;
      values.push_back(courseWeekValue(course, weeks.mondays[week], week, formatting));
    }
  }
  const std::string summary = fillPlaceholders(
      texts.i18n("The weekly target was met {met} times in eight weeks over {courses} courses."),
      {{"met", number(met)}, {"courses", number(static_cast<std::int64_t>(weeks.courses.size()))}});
  return values.empty() ? summary : summary + " " + joined(values, "; ") + ".";
}

std::string recallWeekValue(const RecallWeek& week, const LocalizedFormatting& formatting) {
  const Catalogue& texts = formatting.texts();
  const std::string rating =
      week.averageRating
          ? fillPlaceholders(texts.i18n("average recall {rating} of 5"),
                             {{"rating", formatting.number(std::round(*week.averageRating * 10.0) / 10.0)}})
          : std::string(texts.i18n("no ratings"));
  // The boxes are listed in array order, so topicsInBox[0] is spoken as box 1 and topicsInBox[3]
  // as box 4.
  std::vector<std::string> boxes;
  for (const std::int64_t count : week.topicsInBox) boxes.push_back(number(count));
  return fillPlaceholders(
      texts.i18n("{week}: {rating}; topics in boxes 1 to 4: {boxes}"),
      {{"week", weekText(week.monday, formatting)}, {"rating", rating}, {"boxes", joined(boxes, ", ")}});
}

std::string recallAlternative(const std::vector<RecallWeek>& weeks, const LocalizedFormatting& formatting) {
  std::vector<std::string> values;
  for (const RecallWeek& week : weeks) values.push_back(recallWeekValue(week, formatting));
  // The last entry is spoken as this week, so the weeks must run from oldest to newest. An empty
  // list has no back() to read, hence the empty summary.
  const std::string summary =
      weeks.empty() ? std::string()
                    : fillPlaceholders(formatting.texts().i18n("{mastered} topics in box 4 this week."),
                                       {{"mastered", number(weeks.back().topicsInBox[3])}});
  return summary + " " + joined(values, "; ") + ".";
}

std::string comingDayValue(const ComingDay& day, const LocalizedFormatting& formatting) {
  const Catalogue& texts = formatting.texts();
  // The count is passed twice: once to choose between singular and plural, once to fill in {n}.
  // The finished phrase then goes into the day's sentence as a single piece.
  const std::string reviews = fillPlaceholders(
      texts.i18np("{n} review due", "{n} reviews due", day.reviewsDue), {{"n", number(day.reviewsDue)}});
  return fillPlaceholders(
      texts.i18n("{day}: {minutes} min planned, {reviews}"),
      {{"day", dayText(day.day, formatting)}, {"minutes", number(day.plannedMinutes)}, {"reviews", reviews}});
}

std::string comingAlternative(const std::vector<ComingDay>& days, const LocalizedFormatting& formatting) {
  std::int64_t minutes = 0;
  std::int64_t reviews = 0;
  std::vector<std::string> values;
  for (const ComingDay& day : days) {
    minutes += day.plannedMinutes;
    reviews += day.reviewsDue;
    values.push_back(comingDayValue(day, formatting));
  }
  // The plural form follows the total of reviews, not the hours. Minutes are summed before
  // rounding: fourteen days of 50 minutes are 700 minutes, spoken as 11.7 hours, whereas adding
  // 0.8 for each day would give 11.2. The 14 is part of the wording, so the caller has to supply
  // that many days.
  const std::string summary = fillPlaceholders(
      formatting.texts().i18np("{hours} h planned and {reviews} review due in the next 14 days.",
                               "{hours} h planned and {reviews} reviews due in the next 14 days.", reviews),
      {{"hours", hoursNumber(minutes, formatting)}, {"reviews", number(reviews)}});
  return summary + " " + joined(values, "; ") + ".";
}

}  // namespace orvane::screens::progress
