// Any bytes given to the timetable reader either read as a timetable or raise CalendarFileError;
// nothing else escapes, and what reads holds only classes the course editor could store.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calendar_files/calendar_file_error.h"
#include "calendar_files/timetable.h"
#include "calendar_files/timetable_plan.h"
#include "i18n/catalogue.h"
#include "models/text.h"

namespace {

using namespace orvane;

bool sound(const ClassMeeting& meeting) {
  return meeting.weekday >= 1 && meeting.weekday <= 7 && meeting.startMinute >= 0 &&
         meeting.durationMinutes > 0 && meeting.startMinute + meeting.durationMinutes <= 24 * 60 &&
         isValidUtf8(meeting.label) && isValidUtf8(meeting.location) && isValidUtf8(meeting.link);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Timetable timetable;
  try {
    timetable =
        readTimetableText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.ics", "exam");
  } catch (const CalendarFileError&) {
    return 0;
  }
  const std::vector<Course> courses = {Course{.id = 1, .name = "Linear Algebra"}};
  const TimetablePlan plan = planTimetable(timetable, courses, {}, 1, Catalogue("en"));
  for (const PlannedClass& planned : plan.classes)
    if (!sound(planned.meeting) || planned.pattern.occurrences < 1 ||
        planned.pattern.firstDay > planned.pattern.lastDay)
      std::abort();
  for (const SkippedEvent& event : timetable.notImported)
    if (!isValidUtf8(event.summary)) std::abort();
  return 0;
}
