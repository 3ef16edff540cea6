/*
 * Works out the dashboard's texts and figures as plain functions of their arguments, with no state
 * kept between calls. Wordings are picked by language code and then filled in by placeholder;
 * where a number is written for the reader's language, LocalizedFormatting does it. Some results
 * are left open on purpose: focusSummaryTemplate() and dailyProgressLine() return sentences with a
 * placeholder that the caller fills. The session texts build on kindWord() and the exam texts on
 * examChipTitle(), so a change there reaches several cards.
 */
#include "screens/dashboard/dashboard_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "i18n/language.h"
#include "i18n/localized_formatting.h"
#include "i18n/placeholders.h"

namespace orvane::screens::dashboard {

namespace {

std::string chosen(std::string_view language, std::string_view english, std::string_view spanish) {
  return std::string(pick(language, english, spanish));
}

// Works byte by byte, so a kind word with an accented letter would not be lowered properly. The
// unsigned char matters because std::tolower is undefined for negative values.
std::string lowered(std::string text) {
  // The kind words are plain ASCII in both languages.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string withTopic(SessionType type, const std::string& topic, std::string_view language) {
  return kindWord(type, language) + ": " + topic;
}

}  // namespace

// Each limit belongs to the wider arrangement: a width of 640 gives one column, with both pairs
// side by side.
Arrangement arrangementFor(int width) {
  return {width >= kTwoColumnWidth, width >= kNextUpBesideProgressWidth, width >= kStreakBesideStatsWidth};
}

std::string greetingHeadline(int hour, std::string_view language) {
  if (hour < 12) return chosen(language, "Good morning.", "Buenos días.");
  if (hour > 17) return chosen(language, "Good evening.", "Buenas noches.");
  return chosen(language, "Good afternoon.", "Buenas tardes.");
}

std::string hoursPhrase(std::int64_t minutes, const LocalizedFormatting& formatting) {
  // Rounds before the comparison, so that whatever would be written as 1 gets the singular: 62
  // minutes become 10.33 tenths, then 10, then exactly 1.0 and "1 hour", while 64 minutes give 1.1
  // and the plural.
  const double hours = static_cast<double>(std::lround(static_cast<double>(minutes) / 60.0 * 10.0)) / 10.0;
  const std::string_view language = formatting.languageCode();
  if (hours == 1.0) return chosen(language, "1 hour", "1 hora");
  return fillPlaceholder(pick(language, "{x} hours", "{x} horas"), "x", formatting.number(hours));
}

std::string focusSummaryTemplate(std::string_view language) {
  return chosen(language, "You've mastered {hours} of deep focus today. Ready for your next dive?",
                "Hoy has dedicado {hours} al estudio concentrado. ¿Seguimos?");
}

bool showsDateUnderGreeting(std::int64_t minutesDoneToday) {
  return minutesDoneToday < 1;
}

std::string kindWord(SessionType type, std::string_view language) {
  return type == SessionType::review ? chosen(language, "Review", "Repaso")
                                     : chosen(language, "Focus", "Estudio");
}

std::string lowerKindWord(SessionType type, std::string_view language) {
  return lowered(kindWord(type, language));
}

std::string scheduledForText(CalendarDay sessionDay, CalendarDay today,
                             const LocalizedFormatting& formatting) {
  const std::string_view language = formatting.languageCode();
  const std::string day = sessionDay == today ? chosen(language, "today", "hoy")
                                              : formatting.date(LocalDateTime(sessionDay), "MMMEd");
  return fillPlaceholder(pick(language, "Scheduled for\n{day}", "Programada para\n{day}"), "day", day);
}

// A topic name takes precedence and the length is then left out, as in "Review: Cells". Without
// one, a 45-minute focus session reads "45 min focus session"; the kind is lower-case because it
// stands inside the sentence.
std::string nextUpLine(const StudySession& session, const std::optional<std::string>& topicName,
                       std::string_view language) {
  if (topicName) return withTopic(session.type, *topicName, language);
  const std::string text =
      fillPlaceholder(pick(language, "{minutes} min {kind} session", "Sesión de {kind} de {minutes} min"),
                      "minutes", std::to_string(session.durationMinutes));
  return fillPlaceholder(text, "kind", lowerKindWord(session.type, language));
}

std::string startingInText(const StudySession& session, LocalDateTime now, std::string_view language) {
  // The countdown compares minutes of the day, which means something only within one day; a
  // session on another date gets the bare word.
  if (session.date != dateOnly(now)) return chosen(language, "Starting", "Comienza");
  // Negative once the start has passed, which the next test turns into "Starting now". For a start
  // at minute 600 and a clock at minute 495, d is 105 and the text says 1 h 45 min; exactly 60
  // gives 1 h 0 min.
  const std::int64_t d = session.startMinute - minuteOfDay(now);
  if (d < 1) return chosen(language, "Starting now", "Comienza ahora");
  if (d < 60)
    return fillPlaceholder(pick(language, "Starting in {d} min", "Comienza en {d} min"), "d",
                           std::to_string(d));
  const std::string text = fillPlaceholder(
      pick(language, "Starting in {h} h {m} min", "Comienza en {h} h {m} min"), "h", std::to_string(d / 60));
  return fillPlaceholder(text, "m", std::to_string(d % 60));
}

ProgressLine dailyProgressLine(std::int64_t plannedLeftToday, std::int64_t totalMinutesToday,
                               std::string_view language) {
  if (plannedLeftToday >= 1) {
    const std::string count = plannedLeftToday == 1
                                  ? chosen(language, "1 session", "1 sesión")
                                  : fillPlaceholder(pick(language, "{r} sessions", "{r} sesiones"), "r",
                                                    std::to_string(plannedLeftToday));
    // "{count}" stays in the sentence, and its text travels beside it, so that the card can set
    // that part in bold.
    return {chosen(language, "{count} left to hit target.", "{count} para alcanzar tu objetivo."), count};
  }
  // With no session left planned, the day's total tells a day that had a plan from one that had
  // none.
  if (totalMinutesToday > 0)
    return {chosen(language, "Target hit. Well done!", "¡Objetivo alcanzado! ¡Bien hecho!"), {}};
  return {chosen(language, "Rest day — nothing planned.", "Día libre: no hay nada planificado."), {}};
}

// A streak of 12 fills 7 pills. Clamping in 64 bits first keeps the narrowing to int from losing
// anything.
int filledStreakPills(std::int64_t streak) {
  return static_cast<int>(std::clamp<std::int64_t>(streak, 0, 7));
}

std::string streakUnit(std::int64_t streak, std::string_view language) {
  return streak == 1 ? chosen(language, "Day Strong", "Día seguido")
                     : chosen(language, "Days Strong", "Días seguidos");
}

std::string averageFocusText(std::optional<double> minutes) {
  return minutes ? std::to_string(std::lround(*minutes)) + "m" : "—";
}

// Reads the rating as a share of 5, so an average of 3.6 gives "72%".
std::string recallText(std::optional<double> averageRating) {
  return averageRating ? std::to_string(std::lround(*averageRating / 5.0 * 100.0)) + "%" : "—";
}

// Scales each day to the busiest one. Minutes of 0, 30, 0, 60, 0, 0, 60 give a peak at index 3,
// the earlier of the two equal days, with heights 0.54 for the 30, 1.0 for each 60 and the stub
// for the empty days.
VelocityBars velocityBars(const std::array<std::int64_t, 7>& minutes) {
  VelocityBars bars{};
  // The array has seven elements, so the iterator can always be read.
  const auto most = std::max_element(minutes.begin(), minutes.end());  // the first of equals
  const double m = static_cast<double>(*most);
  if (*most > 0) bars.peak = static_cast<int>(most - minutes.begin());
  for (std::size_t i = 0; i < minutes.size(); ++i) {
    if (minutes[i] <= 0) {
      bars.heights[i] = kEmptyDayHeight;
      continue;
    }
    // The division cannot meet a zero: this day has more than 0 minutes, so the maximum has too.
    const double f = std::clamp(static_cast<double>(minutes[i]) / m, 0.0, 1.0);
    // Maps the share onto 0.08 to 1.0, which keeps a very short day taller than the 0.05 stub of
    // an empty one.
    bars.heights[i] = f * 0.92 + 0.08;
  }
  return bars;
}

std::string velocityTotalText(const std::array<std::int64_t, 7>& minutes,
                              const LocalizedFormatting& formatting) {
  // Adds whole minutes and divides once, so no rounding of single days builds up: 90 and 45
  // minutes give 135, or 2.25 hours, to format.
  const auto sum = std::accumulate(minutes.begin(), minutes.end(), std::int64_t{0});
  return fillPlaceholder(pick(formatting.languageCode(), "{h} h this week", "{h} h esta semana"), "h",
                         formatting.number(static_cast<double>(sum) / 60.0));
}

std::string peakPillText(std::int64_t minutes, const LocalizedFormatting& formatting) {
  return formatting.number(static_cast<double>(minutes) / 60.0) + "h";
}

std::string velocityDayLabel(CalendarDay day, const LocalizedFormatting& formatting) {
  const std::string name = formatting.date(LocalDateTime(day), "E");
  if (formatting.languageCode() == "es") return name;
  // The first character, which may take more than one byte.
  std::size_t length = 1;
  while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) ++length;
  // In UTF-8, bytes of the form 10xxxxxx continue a character, and the loop has taken those in;
  // cutting after one byte could leave half a letter. An empty name gives an empty label.
  return name.substr(0, length);
}

// Follows the same choice as nextUpLine(), with a shorter wording when there is no topic.
std::string timelineDetail(const StudySession& session, const std::optional<std::string>& topicName,
                           std::string_view language) {
  if (topicName) return withTopic(session.type, *topicName, language);
  const std::string text = fillPlaceholder(pick(language, "{minutes} min {kind}", "{minutes} min de {kind}"),
                                           "minutes", std::to_string(session.durationMinutes));
  return fillPlaceholder(text, "kind", lowerKindWord(session.type, language));
}

std::string weeklyGoalText(std::int64_t doneMinutes, std::int64_t totalMinutes,
                           const LocalizedFormatting& formatting) {
  return formatting.number(static_cast<double>(doneMinutes) / 60.0) + "/" +
         formatting.number(static_cast<double>(totalMinutes) / 60.0) + "h";
}

std::string deadlineDaysText(std::int64_t days) {
  const std::string digits = std::to_string(days);
  // The size is tested first because 2 - size() is unsigned and would wrap round for three digits.
  return digits.size() < 2 ? std::string(2 - digits.size(), '0') + digits : digits;
}

// Only 0 counts as today; a single day left still reads "Days left".
std::string deadlineUnit(std::int64_t days, std::string_view language) {
  return days == 0 ? chosen(language, "Today", "Hoy") : chosen(language, "Days left", "Días restantes");
}

std::string deadlineLine(const std::optional<std::string>& courseName, const std::string& examName,
                         CalendarDay examDay, const LocalizedFormatting& formatting) {
  return examChipTitle(courseName, examName) + " • " + formatting.date(LocalDateTime(examDay), "MMMEd");
}

std::string examChipDays(std::int64_t days, std::string_view language) {
  if (days == 0) return chosen(language, "TODAY", "HOY");
  return fillPlaceholder(pick(language, "in {d} d", "en {d} d"), "d", std::to_string(days));
}

// Covers today and the three days after it: 3 is urgent, 4 is not.
bool examChipIsUrgent(std::int64_t days) {
  return days <= 3;
}

std::string examChipTitle(const std::optional<std::string>& courseName, const std::string& examName) {
  // A course that could not be found shows as "?", so the exam's name still appears.
  return courseName.value_or("?") + " • " + examName;
}

}  // namespace orvane::screens::dashboard
