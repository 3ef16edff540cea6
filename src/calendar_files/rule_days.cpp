/*
 * Decides whether a monthly or yearly recurrence rule can match within a stretch of dates by
 * testing the days one at a time instead of asking libical. mayFallBetween first answers the cases
 * it does not test, then widens the stretch to whole months or years and puts each day to a
 * DayFilter. Without BYSETPOS the first day that passes settles the answer; with it, passing days
 * are counted per period and compared with the positions asked for.
 */
#include "calendar_files/rule_days.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <span>

namespace orvane {
namespace {

using namespace std::chrono;

// The used part of a libical list, which ends at the marker ICAL_RECURRENCE_ARRAY_MAX or, when
// full, at `size`. The span points into the rule and copies nothing.
std::span<const short> entries(const short* list, std::size_t size) {
  return {list, static_cast<std::size_t>(std::find(list, list + size, ICAL_RECURRENCE_ARRAY_MAX) - list)};
}

// A day's place in a month or a year: its number from the first day and from the last (-1).
struct Place {
  int fromFirst;
  int fromLast;

  bool is(int position) const { return position == fromFirst || position == fromLast; }
};

// Both numbers skip zero: in April the 1st is 1 and -30, the 30th is 30 and -1.
Place placeIn(sys_days day, sys_days periodFirst, sys_days periodLast) {
  return {static_cast<int>((day - periodFirst).count()) + 1,
          static_cast<int>((day - periodLast).count()) - 1};
}

// Tests single days against a rule's filters. It holds a reference and spans into the rule, which
// must outlive it, and the start must be a real date.
class DayFilter {
 public:
  DayFilter(const icalrecurrencetype& rule, const icaltimetype& start)
      : rule_(rule),
        monthly_(rule.freq == ICAL_MONTHLY_RECURRENCE),
        months_(entries(rule.by_month, ICAL_BY_MONTH_SIZE)),
        monthDays_(entries(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE)),
        yearDays_(entries(rule.by_year_day, ICAL_BY_YEARDAY_SIZE)),
        weekDays_(entries(rule.by_day, ICAL_BY_DAY_SIZE)),
        start_(year{start.year} / start.month / start.day) {}

  // The period the rule steps by, which positions and BYSETPOS count in.
  std::pair<sys_days, sys_days> periodOf(sys_days day) const {
    const year_month_day date{day};
    if (monthly_) return {date.year() / date.month() / 1, date.year() / date.month() / last};
    return {date.year() / January / 1, date.year() / December / 31};
  }

  // The filters narrow one another, so a day must pass each list that is present. BYDAY=5MO with
  // BYMONTHDAY=1 therefore never passes: the 1st is in the first week.
  bool passes(sys_days day) const {
    const year_month_day date{day};
    const auto [monthFirst, monthLast] =
        std::pair<sys_days, sys_days>{date.year() / date.month() / 1, date.year() / date.month() / last};
    const sys_days yearFirst = date.year() / January / 1, yearLast = date.year() / December / 31;
    const unsigned month = static_cast<unsigned>(date.month());
    if (!months_.empty() && std::ranges::none_of(months_, [&](short m) {
          return static_cast<unsigned>(icalrecurrencetype_month_month(m)) == month;
        }))
      return false;
    if (!inInterval(date)) return false;
    const Place inMonth = placeIn(day, monthFirst, monthLast);
    if (!monthDays_.empty() && std::ranges::none_of(monthDays_, [&](short d) { return inMonth.is(d); }))
      return false;
    if (!yearDays_.empty() &&
        std::ranges::none_of(yearDays_, [&](short d) { return placeIn(day, yearFirst, yearLast).is(d); }))
      return false;
    if (!weekDays_.empty()) return passesWeekDays(day, inMonth, placeIn(day, yearFirst, yearLast));
    // Reached only when the day already passed the lists that are present, so nothing is left to
    // test.
    if (!monthDays_.empty() || !yearDays_.empty() || hasWeekNumbers()) return true;
    // Without day lists the rule falls on its start's day of the month (and month, when yearly).
    const year_month_day first{start_};
    return date.day() == first.day() && (monthly_ || !months_.empty() || date.month() == first.month());
  }

  bool hasWeekNumbers() const { return rule_.by_week_no[0] != ICAL_RECURRENCE_ARRAY_MAX; }

 private:
  bool inInterval(const year_month_day& date) const {
    const year_month_day first{start_};
    const int years = static_cast<int>(date.year()) - static_cast<int>(first.year());
    // Counted in months or years from the start: from November 2024 to February 2025 is 12 + 2 -
    // 11 = 3 steps, which an interval of 3 accepts. Days before the start give negative steps and
    // can pass too, so the start sets the rhythm but is no lower bound.
    const int steps = monthly_ ? years * 12 + static_cast<int>(static_cast<unsigned>(date.month())) -
                                     static_cast<int>(static_cast<unsigned>(first.month()))
                               : years;
    // The first test also keeps an interval of 0 from reaching the division.
    return rule_.interval <= 1 || steps % rule_.interval == 0;
  }

  // A position counts within the month for monthly rules and yearly ones with months, else within
  // the year; with week numbers, libical's own reading decides.
  bool passesWeekDays(sys_days day, Place inMonth, Place inYear) const {
    // libical counts Sunday as 1.
    const int weekday = static_cast<int>(std::chrono::weekday{day}.c_encoding()) + 1;
    const Place place = monthly_ || !months_.empty() ? inMonth : inYear;
    return std::ranges::any_of(weekDays_, [&](short entry) {
      const int position = icalrecurrencetype_day_position(entry);
      if (static_cast<int>(icalrecurrencetype_day_day_of_week(entry)) != weekday) return false;
      // Position 0 means the weekday in any week, as in BYDAY=MO.
      if (position == 0 || hasWeekNumbers()) return true;
      // Turns day places into weekday counts from both ends. The 15th of a 31-day month has places
      // 15 and -17, giving 3 and -3: the third such weekday from the start and also from the end.
      const Place week{(place.fromFirst - 1) / 7 + 1, -((-place.fromLast - 1) / 7 + 1)};
      return week.is(position);
    });
  }

  const icalrecurrencetype& rule_;
  bool monthly_;
  std::span<const short> months_, monthDays_, yearDays_, weekDays_;
  sys_days start_;
};

}  // namespace

bool mayFallBetween(const icalrecurrencetype& rule, const icaltimetype& start, CalendarDay first,
                    CalendarDay last) {
  if (rule.rscale && *rule.rscale) return false;
  if (rule.freq != ICAL_MONTHLY_RECURRENCE && rule.freq != ICAL_YEARLY_RECURRENCE) return true;
  const DayFilter filter(rule, start);
  if (filter.hasWeekNumbers() && rule.freq == ICAL_YEARLY_RECURRENCE) return true;
  // Whole periods are needed because BYSETPOS counts every passing day of a month or year; a range
  // cut at `first` or `last` would count too few.
  const sys_days from = filter.periodOf(sys_days{first.time_since_epoch()}).first;
  const sys_days to = filter.periodOf(sys_days{last.time_since_epoch()}).second;
  const auto setPositions = entries(rule.by_set_pos, ICAL_BY_SETPOS_SIZE);
  // Days that pass, by period, for BYSETPOS, which picks among them.
  std::map<sys_days, int> passing;
  for (sys_days day = from; day <= to; day += days{1}) {
    if (!filter.passes(day)) continue;
    if (setPositions.empty()) return true;
    ++passing[filter.periodOf(day).first];
  }
  // A position can be met when its period has at least that many passing days: 5 and -5 both need
  // five, while -1 needs only one.
  return std::ranges::any_of(passing, [&](const auto& period) {
    return std::ranges::any_of(setPositions, [&](short p) { return p != 0 && std::abs(p) <= period.second; });
  });
}

}  // namespace orvane
