/*
 * Takes the snapshot by position: the values must stand in the member order of CalendarContent, so
 * a new member needs its value at the same place.
 */
#include "calendar_files/calendar_content.h"

#include "calendar_files/system_time_zone.h"
#include "state/app_state.h"

namespace orvane {

CalendarContent calendarContentOf(const AppState& state) {
  return CalendarContent{
      state.courses(),       state.exams(),     state.topics(),      state.sessions(),
      state.classMeetings(), state.tasks(),     state.settings(),    state.notificationsEnabled(),
      state.languageCode(),  state.dataSetId(), systemTimeZoneName()};
}

}  // namespace orvane
