#include "screens/progress/progress_rules.h"

#include <algorithm>
#include <cmath>

#include "i18n/language.h"
#include "i18n/localized_formatting.h"
#include "i18n/placeholders.h"

namespace orvane::screens::progress {

namespace {

std::string chosen(std::string_view language, std::string_view english, std::string_view spanish) {
  return std::string(pick(language, english, spanish));
}

// `text` with each {name} of `values` filled in.
std::string filled(std::string text, std::initializer_list<std::pair<std::string_view, std::string>> values) {
  for (const auto& [name, value] : values) text = fillPlaceholder(text, name, value);
  return text;
}

std::string dayText(CalendarDay day, const LocalizedFormatting& formatting) {
  return formatting.date(LocalDateTime(day), "MMMEd");
}

std::string weekText(CalendarDay monday, const LocalizedFormatting& formatting) {
  return filled(chosen(formatting.languageCode(), "Week of {day}", "Semana del {day}"),
                {{"day", formatting.date(LocalDateTime(monday), "MMMd")}});
}

std::string number(std::int64_t value) {
  return std::to_string(value);
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

}  // namespace

std::string outlookWord(ExamOutlookKind kind, std::string_view language) {
  switch (kind) {
    case ExamOutlookKind::onTrack:
      return chosen(language, "On track", "Vas bien");
    case ExamOutlookKind::tight:
      return chosen(language, "Tight", "Justo");
    case ExamOutlookKind::atRisk:
      return chosen(language, "At risk", "En riesgo");
  }
  return {};
}

std::string hoursNumber(std::int64_t minutes, const LocalizedFormatting& formatting) {
  return formatting.number(static_cast<double>(std::lround(static_cast<double>(minutes) / 6.0)) / 10.0);
}

std::string outlookNumbers(const ExamOutlook& outlook, const LocalizedFormatting& formatting) {
  const std::string_view language = formatting.languageCode();
  std::string text =
      filled(chosen(language, "{planned} of {needed} h planned", "{planned} de {needed} h planificadas"),
             {{"planned", hoursNumber(outlook.plannedMinutes, formatting)},
              {"needed", hoursNumber(outlook.neededMinutes, formatting)}});
  if (outlook.topicsTotal > 0)
    text += filled(chosen(language, " · {covered} of {total} topics", " · {covered} de {total} temas"),
                   {{"covered", number(outlook.topicsCovered)}, {"total", number(outlook.topicsTotal)}});
  return text;
}

std::optional<std::string> outlookAdvice(const ExamOutlook& outlook, const LocalizedFormatting& formatting) {
  if (outlook.outlook == ExamOutlookKind::onTrack) return std::nullopt;
  return filled(chosen(formatting.languageCode(), "Add study time before {date}, then Generate Plan.",
                       "Añade tiempo de estudio antes del {date} y luego pulsa «Generar plan»."),
                {{"date", formatting.date(LocalDateTime(outlook.examDay), "MMMd")}});
}

std::string outlookSpoken(const ExamOutlook& outlook, const LocalizedFormatting& formatting) {
  std::vector<std::string> parts{outlookWord(outlook.outlook, formatting.languageCode()),
                                 outlookNumbers(outlook, formatting)};
  if (const auto advice = outlookAdvice(outlook, formatting)) parts.push_back(*advice);
  return joined(parts, ". ");
}

int heatLevel(std::int64_t minutes, std::int64_t most) {
  if (minutes <= 0 || most <= 0) return 0;
  return static_cast<int>(std::clamp<std::int64_t>((minutes * 4 + most - 1) / most, 1, 4));
}

std::int64_t mostMinutes(const StudyHeatmap& map) {
  return map.minutes.empty() ? 0 : *std::max_element(map.minutes.begin(), map.minutes.end());
}

bool inStreak(const StudyHeatmap& map, CalendarDay day) {
  return map.streakEnd && day <= *map.streakEnd && day > *map.streakEnd - std::chrono::days{map.streak};
}

std::string heatmapDayValue(CalendarDay day, std::int64_t minutes, const LocalizedFormatting& formatting) {
  return filled(
      chosen(formatting.languageCode(), "{day}: {minutes} min studied", "{day}: {minutes} min de estudio"),
      {{"day", dayText(day, formatting)}, {"minutes", number(minutes)}});
}

std::string heatmapAlternative(const StudyHeatmap& map, const LocalizedFormatting& formatting) {
  const std::string_view language = formatting.languageCode();
  std::int64_t total = 0;
  std::vector<std::string> studied;
  for (std::size_t i = 0; i < map.minutes.size(); ++i) {
    if (map.minutes[i] <= 0) continue;
    total += map.minutes[i];
    studied.push_back(heatmapDayValue(map.firstDay + std::chrono::days{i}, map.minutes[i], formatting));
  }
  const std::string summary =
      filled(chosen(language, "{days} days studied, {hours} h in all; a streak of {streak} days.",
                    "{days} días de estudio, {hours} h en total; racha de {streak} días."),
             {{"days", number(static_cast<std::int64_t>(studied.size()))},
              {"hours", hoursNumber(total, formatting)},
              {"streak", number(map.streak)}});
  return studied.empty() ? summary : summary + " " + joined(studied, "; ") + ".";
}

std::string courseWeekValue(const CourseWeeks& course, CalendarDay monday, std::size_t week,
                            const LocalizedFormatting& formatting) {
  return filled(chosen(formatting.languageCode(), "{course}, {week}: {done} of {target} h",
                       "{course}, {week}: {done} de {target} h"),
                {{"course", course.name},
                 {"week", weekText(monday, formatting)},
                 {"done", hoursNumber(course.doneMinutes[week], formatting)},
                 {"target", hoursNumber(course.targetMinutes, formatting)}});
}

std::string courseWeeksAlternative(const WeeklyCourseMinutes& weeks, const LocalizedFormatting& formatting) {
  const std::string_view language = formatting.languageCode();
  std::int64_t met = 0;
  std::vector<std::string> values;
  for (const CourseWeeks& course : weeks.courses) {
    for (std::size_t week = 0; week < kProgressWeeks; ++week) {
      if (course.targetMinutes > 0 && course.doneMinutes[week] >= course.targetMinutes) ++met;
      values.push_back(courseWeekValue(course, weeks.mondays[week], week, formatting));
    }
  }
  const std::string summary =
      filled(chosen(language, "The weekly target was met {met} times in eight weeks over {courses} courses.",
                    "Se cumplió el objetivo semanal {met} veces en ocho semanas en {courses} asignaturas."),
             {{"met", number(met)}, {"courses", number(static_cast<std::int64_t>(weeks.courses.size()))}});
  return values.empty() ? summary : summary + " " + joined(values, "; ") + ".";
}

std::string recallWeekValue(const RecallWeek& week, const LocalizedFormatting& formatting) {
  const std::string_view language = formatting.languageCode();
  const std::string rating =
      week.averageRating
          ? filled(chosen(language, "average recall {rating} of 5", "recuerdo medio {rating} de 5"),
                   {{"rating", formatting.number(std::round(*week.averageRating * 10.0) / 10.0)}})
          : chosen(language, "no ratings", "sin valoraciones");
  std::vector<std::string> boxes;
  for (const std::int64_t count : week.topicsInBox) boxes.push_back(number(count));
  return filled(
      chosen(language, "{week}: {rating}; topics in boxes 1 to 4: {boxes}",
             "{week}: {rating}; temas en las cajas 1 a 4: {boxes}"),
      {{"week", weekText(week.monday, formatting)}, {"rating", rating}, {"boxes", joined(boxes, ", ")}});
}

std::string recallAlternative(const std::vector<RecallWeek>& weeks, const LocalizedFormatting& formatting) {
  std::vector<std::string> values;
  for (const RecallWeek& week : weeks) values.push_back(recallWeekValue(week, formatting));
  const std::string summary =
      weeks.empty() ? std::string()
                    : filled(chosen(formatting.languageCode(), "{mastered} topics in box 4 this week.",
                                    "{mastered} temas en la caja 4 esta semana."),
                             {{"mastered", number(weeks.back().topicsInBox[3])}});
  return summary + " " + joined(values, "; ") + ".";
}

std::string comingDayValue(const ComingDay& day, const LocalizedFormatting& formatting) {
  const std::string_view language = formatting.languageCode();
  const std::string reviews = day.reviewsDue == 1
                                  ? chosen(language, "1 review due", "1 repaso pendiente")
                                  : filled(chosen(language, "{n} reviews due", "{n} repasos pendientes"),
                                           {{"n", number(day.reviewsDue)}});
  return filled(
      chosen(language, "{day}: {minutes} min planned, {reviews}",
             "{day}: {minutes} min planificados, {reviews}"),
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
  const std::string summary = filled(
      chosen(formatting.languageCode(), "{hours} h planned and {reviews} reviews due in the next 14 days.",
             "{hours} h planificadas y {reviews} repasos pendientes en los próximos 14 días."),
      {{"hours", hoursNumber(minutes, formatting)}, {"reviews", number(reviews)}});
  return summary + " " + joined(values, "; ") + ".";
}

}  // namespace orvane::screens::progress
