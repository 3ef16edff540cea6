#pragma once
// Whether a monthly or yearly rule can fall at all within some days. libical searches for such a
// rule's next start month by month or year by year up to the year 2582, whatever its UNTIL says: a
// rule that never falls (the 30th of February, the fifth Monday that is the 1st) holds it for up
// to a second each time. Daily and weekly rules stop at their UNTIL and need no such check.

#include <libical/ical.h>

#include "models/calendar.h"

namespace orvane {

// Whether some day from `first` to `last` passes each of the rule's day filters (BYMONTH,
// BYMONTHDAY, BYYEARDAY, BYDAY with its positions, BYSETPOS, INTERVAL from `start`), in the whole
// months or years around them. True for a rule of another frequency, and for BYWEEKNO, which libical
// follows quickly; false for a rule of another calendar scale (RSCALE), which is not followed.
bool mayFallBetween(const icalrecurrencetype& rule, const icaltimetype& start, CalendarDay first,
                    CalendarDay last);

}  // namespace orvane
