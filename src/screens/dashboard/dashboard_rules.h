#pragma once
// What the dashboard writes and draws, worked out from the figures of the state: the wordings, the
// velocity bars, the deadline countdowns and the arrangement for a width. No widgets here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "i18n/catalogue.h"

#include "models/calendar.h"
#include "models/study_session.h"

namespace orvane {
class LocalizedFormatting;
}

namespace orvane::screens::dashboard {

// Arrangement by the dashboard's own width.
inline constexpr int kTwoColumnWidth = 900;
inline constexpr int kNextUpBesideProgressWidth = 640;
inline constexpr int kStreakBesideStatsWidth = 560;
inline constexpr int kRightColumnWidth = 332;

struct Arrangement {
  bool twoColumns;            // Timeline, Weekly Goal and deadline in a right column
  bool nextUpBesideProgress;  // Next Up and Daily Progress side by side, 5 : 3
  bool streakBesideStats;     // Focus Streak and statistics side by side, 1 : 1
};
Arrangement arrangementFor(int width);

// "Good morning." before 12, "Good evening." from 18, "Good afternoon." between.
std::string greetingHeadline(int hour, const Catalogue& texts);

// The hours done today to one decimal: "1 hour" for exactly 1, else "{x} hours".
std::string hoursPhrase(std::int64_t minutes, const LocalizedFormatting& formatting);
// The sentence under the greeting once something is done today, with {hours} still in it.
std::string focusSummaryTemplate(const Catalogue& texts);
// Under the greeting: nothing done yet (below one minute) shows the date instead of the summary.
bool showsDateUnderGreeting(std::int64_t minutesDoneToday);

// "Focus" or "Review", and its lower-case form.
std::string kindWord(SessionType type, const Catalogue& texts);
std::string lowerKindWord(SessionType type, const Catalogue& texts);

// Next Up: "Scheduled for\n{day}", the line under the title, and the countdown.
std::string scheduledForText(CalendarDay sessionDay, CalendarDay today,
                             const LocalizedFormatting& formatting);
std::string nextUpLine(const StudySession& session, const std::optional<std::string>& topicName,
                       const Catalogue& texts);
std::string startingInText(const StudySession& session, LocalDateTime now, const Catalogue& texts);

// The Daily Progress line. When `count` is not empty, `sentence` holds "{count}" where it goes, in bold.
struct ProgressLine {
  std::string sentence;
  std::string count;
};
ProgressLine dailyProgressLine(std::int64_t plannedLeftToday, std::int64_t totalMinutesToday,
                               const Catalogue& texts);

// Focus Streak: how many of the seven pills are filled, and "Day Strong" or "Days Strong".
int filledStreakPills(std::int64_t streak);
std::string streakUnit(std::int64_t streak, const Catalogue& texts);

// Statistics: "48m", "72%", or "—" without a figure.
std::string averageFocusText(std::optional<double> minutes);
std::string recallText(std::optional<double> averageRating);

// Learning Velocity over the seven days ending today, oldest first. A day without study keeps a
// stub of kEmptyDayHeight, drawn faint; any study gives at least 8 %.
inline constexpr double kEmptyDayHeight = 0.05;
struct VelocityBars {
  std::optional<int> peak;        // the first day with the most minutes, when that is above 0
  std::array<double, 7> heights;  // fractions of the bar area
};
VelocityBars velocityBars(const std::array<std::int64_t, 7>& minutes);
std::string velocityTotalText(const std::array<std::int64_t, 7>& minutes,
                              const LocalizedFormatting& formatting);
std::string peakPillText(std::int64_t minutes, const LocalizedFormatting& formatting);
// Spanish: the abbreviated weekday ("lun"); otherwise its first character ("M").
std::string velocityDayLabel(CalendarDay day, const LocalizedFormatting& formatting);

// Timeline: "{Kind}: {topic}", or "{minutes} min {kind}".
std::string timelineDetail(const StudySession& session, const std::optional<std::string>& topicName,
                           const Catalogue& texts);
// Weekly Goal: "{done}/{total}h".
std::string weeklyGoalText(std::int64_t doneMinutes, std::int64_t totalMinutes,
                           const LocalizedFormatting& formatting);

// Deadlines, `days` from today to the exam.
std::string deadlineDaysText(std::int64_t days);  // at least two digits: "00", "05", "123"
std::string deadlineUnit(std::int64_t days, const Catalogue& texts);
std::string deadlineLine(const std::optional<std::string>& courseName, const std::string& examName,
                         CalendarDay examDay, const LocalizedFormatting& formatting);
std::string examChipDays(std::int64_t days, const Catalogue& texts);
// The chip's first line is in the error colour this close to the exam, else in the course colour.
bool examChipIsUrgent(std::int64_t days);
std::string examChipTitle(const std::optional<std::string>& courseName, const std::string& examName);

}  // namespace orvane::screens::dashboard
