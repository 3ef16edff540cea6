/*
 * Holds the dashboard's wording and numbers as functions without state: widths, minutes, dates and
 * sessions go in, and flags, bar heights or finished texts come out. Words come from the
 * catalogue, with placeholders filled after translation, and dates and decimal numbers go through
 * the formatter. Some functions return a sentence with its placeholder still in it, for the caller
 * to fill with styled text.
 */
#include "screens/dashboard/dashboard_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "i18n/catalogue.h"
#include "i18n/localized_formatting.h"
#include "i18n/placeholders.h"

namespace orvane::screens::dashboard {

namespace {

std::string lowered(std::string text) {
  // The kind words are plain ASCII in both languages.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string withTopic(SessionType type, const std::string& topic, const Catalogue& texts) {
  return kindWord(type, texts) + ": " + topic;
}

}  // namespace

Arrangement arrangementFor(int width) {
  // The three flags are tested apart, and a width equal to a threshold already counts as wide
  // enough.
  return {width >= kTwoColumnWidth, width >= kNextUpBesideProgressWidth, width >= kStreakBesideStatsWidth};
}

// Hours 0 to 11 are morning, 12 to 17 afternoon, and 18 onwards evening.
std::string greetingHeadline(int hour, const Catalogue& texts) {
  if (hour < 12) return std::string(texts.i18n("Good morning."));
  if (hour > 17) return std::string(texts.i18n("Good evening."));
  return std::string(texts.i18n("Good afternoon."));
}

std::string hoursPhrase(std::int64_t minutes, const LocalizedFormatting& formatting) {
  // Rounds to tenths of an hour: 50 minutes are 0.83 hours and give 0.8. The singular is chosen on
  // the rounded value, so 58 and 62 minutes both read "1 hour". Comparing with 1.0 is exact here,
  // as 10 divided by 10.0 is exactly 1.
  const double hours = static_cast<double>(std::lround(static_cast<double>(minutes) / 60.0 * 10.0)) / 10.0;
  const Catalogue& texts = formatting.texts();
  if (hours == 1.0) return std::string(texts.i18n("1 hour"));
  return fillPlaceholder(texts.i18n("{x} hours"), "x", formatting.number(hours));
}

std::string focusSummaryTemplate(const Catalogue& texts) {
  return std::string(texts.i18n("You've mastered {hours} of deep focus today. Ready for your next dive?"));
}

bool showsDateUnderGreeting(std::int64_t minutesDoneToday) {
  return minutesDoneToday < 1;
}

// Any type other than review is worded as "Focus".
std::string kindWord(SessionType type, const Catalogue& texts) {
  return type == SessionType::review ? std::string(texts.i18n("Review")) : std::string(texts.i18n("Focus"));
}

std::string lowerKindWord(SessionType type, const Catalogue& texts) {
  return lowered(kindWord(type, texts));
}

std::string scheduledForText(CalendarDay sessionDay, CalendarDay today,
                             const LocalizedFormatting& formatting) {
  const Catalogue& texts = formatting.texts();
  const std::string day = sessionDay == today ? std::string(texts.i18n("today"))
                                              : formatting.date(LocalDateTime(sessionDay), "MMMEd");
  return fillPlaceholder(texts.i18n("Scheduled for\n{day}"), "day", day);
}

// A topic takes the place of the duration: "Review: Cells" with one, "45 min review session"
// without.
std::string nextUpLine(const StudySession& session, const std::optional<std::string>& topicName,
                       const Catalogue& texts) {
  if (topicName) return withTopic(session.type, *topicName, texts);
  const std::string text = fillPlaceholder(texts.i18n("{minutes} min {kind} session"), "minutes",
                                           std::to_string(session.durationMinutes));
  return fillPlaceholder(text, "kind", lowerKindWord(session.type, texts));
}

// The countdown is given just for a session of today; on another day the text is a bare
// "Starting", as minutes of the day cannot be compared across dates.
std::string startingInText(const StudySession& session, LocalDateTime now, const Catalogue& texts) {
  if (session.date != dateOnly(now)) return std::string(texts.i18n("Starting"));
  const std::int64_t d = session.startMinute - minuteOfDay(now);
  // Covers a start that has already passed as well as the current minute, so the text does not
  // turn negative.
  if (d < 1) return std::string(texts.i18n("Starting now"));
  if (d < 60) return fillPlaceholder(texts.i18n("Starting in {d} min"), "d", std::to_string(d));
  // A start at 14:00 (840) seen at 11:45 (705) leaves 135 minutes, which is 2 h 15 min; exactly 60
  // gives 1 h 0 min.
  const std::string text =
      fillPlaceholder(texts.i18n("Starting in {h} h {m} min"), "h", std::to_string(d / 60));
  return fillPlaceholder(text, "m", std::to_string(d % 60));
}

// Sessions still planned come first, even if many minutes are done. The sentence keeps its {count}
// marker and the count comes beside it, so that the card can set it in bold; the other two
// sentences have no marker and an empty count.
ProgressLine dailyProgressLine(std::int64_t plannedLeftToday, std::int64_t totalMinutesToday,
                               const Catalogue& texts) {
  if (plannedLeftToday >= 1) {
    const std::string count = texts.i18np("1 session", "{n} sessions", plannedLeftToday);
    return {std::string(texts.i18n("{count} left to hit target.")), count};
  }
  if (totalMinutesToday > 0) return {std::string(texts.i18n("Target hit. Well done!")), {}};
  return {std::string(texts.i18n("Rest day — nothing planned.")), {}};
}

// Clamped before the cast, so a streak of 12 fills 7 pills and a large value cannot overflow the
// int.
int filledStreakPills(std::int64_t streak) {
  return static_cast<int>(std::clamp<std::int64_t>(streak, 0, 7));
}

std::string streakUnit(std::int64_t streak, const Catalogue& texts) {
  return texts.i18np("Day Strong", "Days Strong", streak);
}

// Rounds to whole minutes, 24.6 giving "25m"; a dash stands for no average, which is not the same
// as 0.
std::string averageFocusText(std::optional<double> minutes) {
  return minutes ? std::to_string(std::lround(*minutes)) + "m" : "—";
}

// The rating is taken as a share of 5: an average of 3.7 gives "74%", and the lowest rating of 1
// gives "20%".
std::string recallText(std::optional<double> averageRating) {
  return averageRating ? std::to_string(std::lround(*averageRating / 5.0 * 100.0)) + "%" : "—";
}

VelocityBars velocityBars(const std::array<std::int64_t, 7>& minutes) {
  VelocityBars bars{};
  const auto most = std::max_element(minutes.begin(), minutes.end());  // the first of equals
  const double m = static_cast<double>(*most);
  // A week without study leaves the peak at its initial value instead of naming day 0.
  if (*most > 0) bars.peak = static_cast<int>(most - minutes.begin());
  for (std::size_t i = 0; i < minutes.size(); ++i) {
    // Days without minutes skip the division, so it is reached just when the maximum is above
    // zero.
    if (minutes[i] <= 0) {
      bars.heights[i] = kEmptyDayHeight;
      continue;
    }
    const double f = std::clamp(static_cast<double>(minutes[i]) / m, 0.0, 1.0);
    // The 0.08 is a floor that keeps a day of a few minutes visible beside a long one.
    bars.heights[i] = f * 0.92 + 0.08;
  }
  return bars;
}

std::string velocityTotalText(const std::array<std::int64_t, 7>& minutes,
                              const LocalizedFormatting& formatting) {
  const auto sum = std::accumulate(minutes.begin(), minutes.end(), std::int64_t{0});
  return fillPlaceholder(formatting.texts().i18n("{h} h this week"), "h",
                         formatting.number(static_cast<double>(sum) / 60.0));
}

// The quotient is passed on unrounded; how many decimals show is up to the formatter.
std::string peakPillText(std::int64_t minutes, const LocalizedFormatting& formatting) {
  return formatting.number(static_cast<double>(minutes) / 60.0) + "h";
}

// Spanish keeps the whole short name; other languages get its first character, "Tue" giving "T".
std::string velocityDayLabel(CalendarDay day, const LocalizedFormatting& formatting) {
  const std::string name = formatting.date(LocalDateTime(day), "E");
  if (formatting.languageCode() == "es") return name;
  // The first character, which may take more than one byte.
  std::size_t length = 1;
  while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) ++length;
  return name.substr(0, length);
}

std::string timelineDetail(const StudySession& session, const std::optional<std::string>& topicName,
                           const Catalogue& texts) {
  if (topicName) return withTopic(session.type, *topicName, texts);
  const std::string text =
      fillPlaceholder(texts.i18n("{minutes} min {kind}"), "minutes", std::to_string(session.durationMinutes));
  return fillPlaceholder(text, "kind", lowerKindWord(session.type, texts));
}

// The unit is written once, after both numbers: 90 of 600 minutes are formatted from 1.5 and 10.
std::string weeklyGoalText(std::int64_t doneMinutes, std::int64_t totalMinutes,
                           const LocalizedFormatting& formatting) {
  return formatting.number(static_cast<double>(doneMinutes) / 60.0) + "/" +
         formatting.number(static_cast<double>(totalMinutes) / 60.0) + "h";
}

std::string deadlineDaysText(std::int64_t days) {
  const std::string digits = std::to_string(days);
  // Pads to two characters, 5 giving "05" and 0 giving "00"; 12 and 120 stay as they are.
  return digits.size() < 2 ? std::string(2 - digits.size(), '0') + digits : digits;
}

std::string deadlineUnit(std::int64_t days, const Catalogue& texts) {
  return days == 0 ? std::string(texts.i18n("Today")) : std::string(texts.i18n("Days left"));
}

std::string deadlineLine(const std::optional<std::string>& courseName, const std::string& examName,
                         CalendarDay examDay, const LocalizedFormatting& formatting) {
  return examChipTitle(courseName, examName) + " • " + formatting.date(LocalDateTime(examDay), "MMMEd");
}

std::string examChipDays(std::int64_t days, const Catalogue& texts) {
  if (days == 0) return std::string(texts.i18n("TODAY"));
  return fillPlaceholder(texts.i18n("in {d} d"), "d", std::to_string(days));
}

// Today and the next three days count as urgent; the fourth does not.
bool examChipIsUrgent(std::int64_t days) {
  return days <= 3;
}

std::string examChipTitle(const std::optional<std::string>& courseName, const std::string& examName) {
  // A question mark stands in for a course that can no longer be found, so the exam still has a
  // title.
  return courseName.value_or("?") + " • " + examName;
}

}  // namespace orvane::screens::dashboard
