// Settings and appearance: each is written to the preference store before it takes effect, so a failed
// write leaves the state as it was.

#include "i18n/language.h"
#include "models/errors.h"
#include "models/json_fields.h"
#include "state/app_state.h"
#include "state/preference_store.h"
#include "state/reminder_service.h"

namespace orvane {

using namespace preference_keys;

void AppState::setAvailability(const Availability& availability) {
  preferences_.setString(kAvailability, availability.toJson().dump());
  availability_ = availability;
  notifyListeners();
}

void AppState::setSettings(const PlannerSettings& settings) {
  settings.validate();
  preferences_.setString(kPlannerSettings, settings.toJson().dump());
  settings_ = settings;
  notifyListeners();
}

void AppState::setThemeMode(ThemeMode mode) {
  preferences_.setString(kThemeMode, nameOf(mode));
  themeMode_ = mode;
  notifyListeners();
}

void AppState::setThemeFlavor(AppThemeFlavor flavor) {
  preferences_.setString(kThemeFlavor, nameOf(flavor));
  themeFlavor_ = flavor;
  notifyListeners();
}

void AppState::setNotificationsEnabled(bool enabled) {
  preferences_.setBool(kNotificationsEnabled, enabled);
  notificationsEnabled_ = enabled;
  syncReminders();
  notifyListeners();
}

void AppState::setCalendarFile(bool enabled, std::string_view path) {
  preferences_.setBool(kCalendarFileEnabled, enabled);
  preferences_.setString(kCalendarFilePath, path);
  calendarFileEnabled_ = enabled;
  calendarFilePath_ = std::string(path);
  notifyListeners();
}

void AppState::setLanguage(std::string_view code) {
  if (!isSupportedLanguage(code)) throw ArgumentError("code", "Unsupported language", code);
  preferences_.setString(kLanguageCode, code);
  languageCode_ = std::string(code);
  notifyListeners();
  syncReminders();  // the reminder texts switch language too
}

void AppState::syncReminders() {
  if (!reminders_ || changingTogether_) return;
  try {
    reminders_->setLanguage(languageCode_);
    if (notificationsEnabled_)
      reminders_->syncSchedule(upcomingPlanned(), *courses_, settings_, upcomingTaskReminders());
    else
      reminders_->syncSchedule({}, *courses_, settings_, {});
  } catch (...) {
    // Reminders are a convenience: a failing notification service must never fail a change of data.
  }
}

}  // namespace orvane
