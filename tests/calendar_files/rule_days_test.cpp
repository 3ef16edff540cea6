#include "calendar_files/rule_days.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace std::chrono;

struct RuleCase {
  const char* rule;
  bool falls;  // within two years of Monday 3 March 2025
};

TEST(RuleDaysTest, AMonthlyOrYearlyRuleFallsWithinTheDaysOnlyWhereItsFiltersAllowADay) {
  const std::vector<RuleCase> cases = {
      {"FREQ=MONTHLY;BYDAY=3WE", true},
      {"FREQ=MONTHLY;BYDAY=-1FR", true},
      {"FREQ=MONTHLY;BYMONTHDAY=-1", true},
      {"FREQ=MONTHLY", true},  // the start's day of each month
      {"FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU", true},
      {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29", false},  // no leap day before 2028
      {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30", false},
      {"FREQ=MONTHLY;BYMONTHDAY=31;BYMONTH=4,6,9,11", false},
      {"FREQ=MONTHLY;BYDAY=5MO;BYMONTHDAY=1", false},  // a fifth Monday is never the 1st
      {"FREQ=MONTHLY;BYDAY=5MO", true},
      {"FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", true},
      {"FREQ=MONTHLY;BYMONTHDAY=1;BYSETPOS=2", false},              // one day a month to pick from
      {"FREQ=YEARLY;BYYEARDAY=366", false},                         // no leap year before 2028
      {"FREQ=MONTHLY;INTERVAL=2;BYMONTH=4,6;BYMONTHDAY=1", false},  // odd months after March
      {"FREQ=YEARLY;INTERVAL=2;BYMONTH=3", true},
      {"FREQ=WEEKLY;BYMONTH=2;BYMONTHDAY=30", true},  // weekly rules stop at their UNTIL
  };
  icaltimetype start = icaltime_from_string("20250303T100000");
  const CalendarDay first = local_days{2025y / 3 / 3};
  for (const RuleCase& c : cases) {
    const icalrecurrencetype rule = icalrecurrencetype_from_string(c.rule);
    EXPECT_EQ(mayFallBetween(rule, start, first, first + days{2 * 366}), c.falls) << c.rule;
  }
}

}  // namespace
}  // namespace orvane
