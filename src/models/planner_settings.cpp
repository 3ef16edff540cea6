/*
 * Holds the range rules of the planner settings, their single-field copies and their JSON form.
 * Neither copying nor reading checks the ranges, so validate() has to be called before values are
 * relied on.
 */
#include "models/planner_settings.h"

#include "models/copy_with.h"
#include "models/errors.h"
#include "models/json_fields.h"

namespace orvane {
namespace {

// Both bounds are allowed values. The name and the refused value end up in the error text.
void checkRange(std::int64_t value, std::int64_t low, std::int64_t high, const char* name,
                const char* message) {
  if (value < low || value > high) throw ArgumentError(name, message, value);
}

}  // namespace

// The checks stop at the first failure, so only one setting is reported at a time. A session needs
// at least one minute, while the break and the reminder lead may be 0.
void PlannerSettings::validate() const {
  checkRange(sessionMinutes, 1, 1440, "sessionMinutes", "must be between 1 and 1440");
  checkRange(breakMinutes, 0, 1440, "breakMinutes", "must be between 0 and 1440");
  // Minutes count from midnight, so 1439 is 23:59 and 1440 would already be the next day.
  checkRange(studyStartMinute, 0, 1439, "studyStartMinute", "must be within the day");
  checkRange(reminderMinutesBefore, 0, 1440, "reminderMinutesBefore", "must be between 0 and 1440");
}

// The copy may be out of range; nothing is checked until validate() runs on it.
PlannerSettings PlannerSettings::withSessionMinutes(std::int64_t minutes) const {
  return copyWith(*this, &PlannerSettings::sessionMinutes, minutes);
}

PlannerSettings PlannerSettings::withBreakMinutes(std::int64_t minutes) const {
  return copyWith(*this, &PlannerSettings::breakMinutes, minutes);
}

PlannerSettings PlannerSettings::withStudyStartMinute(std::int64_t minute) const {
  return copyWith(*this, &PlannerSettings::studyStartMinute, minute);
}

PlannerSettings PlannerSettings::withReminderMinutesBefore(std::int64_t minutes) const {
  return copyWith(*this, &PlannerSettings::reminderMinutesBefore, minutes);
}

Json PlannerSettings::toJson() const {
  return Json{{"sessionMinutes", sessionMinutes},
              {"breakMinutes", breakMinutes},
              {"studyStartMinute", studyStartMinute},
              {"reminderMinutesBefore", reminderMinutesBefore}};
}

PlannerSettings PlannerSettings::fromJson(const Json& json) {
  json::requireObject(json, "settings object");
  // A default-built object supplies the fallbacks, so the defaults are not repeated here.
  const PlannerSettings fallback;
  // Only missing or null fields fall back: a stored sessionMinutes of 0 is kept as 0. The values
  // are matched by position and must follow the field order of PlannerSettings.
  return PlannerSettings{
      json::optionalInt(json, "sessionMinutes").value_or(fallback.sessionMinutes),
      json::optionalInt(json, "breakMinutes").value_or(fallback.breakMinutes),
      json::optionalInt(json, "studyStartMinute").value_or(fallback.studyStartMinute),
      json::optionalInt(json, "reminderMinutesBefore").value_or(fallback.reminderMinutesBefore)};
}

}  // namespace orvane
