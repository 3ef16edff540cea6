#include "state/app_state.h"

#include <optional>

#include "i18n/language.h"
#include "models/diagnostics.h"
#include "models/json_fields.h"
#include "state/preference_store.h"
#include "state/reminder_service.h"
#include "storage/app_database.h"

namespace orvane {
namespace {

using list_edits::share;

// Decodes a stored JSON object with `read`; nothing when any step fails.
template <typename Value, typename Read>
std::optional<Value> decodeStored(const std::string& text, Read read) {
  try {
    const Json json = Json::parse(text);
    if (!json.is_object()) return std::nullopt;
    return read(json);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The change is stored by the time listeners hear of it: one that fails must neither turn it into an
// error for the caller nor keep the later listeners from hearing of it.
void callGuarded(const std::function<void()>& listener) {
  try {
    listener();
  } catch (const std::exception& error) {
    logDiagnostic(DiagnosticSource::state, std::string("A listener failed after a change: ") + error.what());
  } catch (...) {
    logDiagnostic(DiagnosticSource::state, "A listener failed after a change");
  }
}

}  // namespace

std::string storedLanguageCode(const PreferenceStore& preferences) {
  // Any code without a catalogue (stored by another version, or typed by hand) reads as English.
  const std::string stored = preferences.getString(preference_keys::kLanguageCode).value_or("en");
  return isSupportedLanguage(stored) ? stored : "en";
}

AppState::AppState(AppDatabase& database, PreferenceStore& preferences, ReminderService* reminders,
                   Clock clock)
    : database_(database), preferences_(preferences), reminders_(reminders), clock_(std::move(clock)) {}

void AppState::load() {
  loadRecords();
  loadPreferences();
  if (reminders_) reminders_->setLanguage(languageCode_);
  notifyListeners();
}

void AppState::setReminders(ReminderService* reminders) {
  reminders_ = reminders;
  if (reminders_) reminders_->setLanguage(languageCode_);
}

void AppState::reload() {
  loadRecords();
  preferences_.reload();
  loadPreferences();
  syncReminders();
  notifyListeners();
}

bool AppState::reloadIfChangedOutside() {
  if (!database_.changedOutside() && !preferences_.changedOutside()) return false;
  reload();
  return true;
}

void AppState::loadRecords() {
  // All six lists from one state of the file, swapped in only once all were read.
  std::vector<Course> courses;
  std::vector<Exam> exams;
  std::vector<Topic> topics;
  std::vector<StudySession> sessions;
  std::vector<ClassMeeting> classMeetings;
  std::vector<PlannerTask> tasks;
  database_.readConsistently([&] {
    courses = database_.loadCourses();
    exams = database_.loadExams();
    topics = database_.loadTopics();
    sessions = database_.loadSessions();
    classMeetings = database_.loadClassMeetings();
    tasks = database_.loadTasks();
  });
  courses_ = share(std::move(courses));
  exams_ = share(std::move(exams));
  topics_ = share(std::move(topics));
  sessions_ = share(std::move(sessions));
  classMeetings_ = share(std::move(classMeetings));
  tasks_ = share(std::move(tasks));
}

void AppState::loadPreferences() {
  using namespace preference_keys;
  if (const auto text = preferences_.getString(kAvailability))
    availability_ =
        decodeStored<Availability>(*text, &Availability::fromJson).value_or(Availability::defaults());
  if (const auto text = preferences_.getString(kPlannerSettings)) {
    settings_ = decodeStored<PlannerSettings>(*text, [](const Json& json) {
                  PlannerSettings settings = PlannerSettings::fromJson(json);
                  settings.validate();
                  return settings;
                }).value_or(PlannerSettings::defaults());
  }
  themeMode_ = themeModeByName(preferences_.getString(kThemeMode).value_or("")).value_or(ThemeMode::dark);
  themeFlavor_ =
      themeFlavorByName(preferences_.getString(kThemeFlavor).value_or("")).value_or(AppThemeFlavor::emerald);
  notificationsEnabled_ = preferences_.getBool(kNotificationsEnabled).value_or(true);
  languageCode_ = storedLanguageCode(preferences_);
  calendarFileEnabled_ = preferences_.getBool(kCalendarFileEnabled).value_or(false);
  calendarFilePath_ = preferences_.getString(kCalendarFilePath).value_or("");
}

AppState::ListenerId AppState::addListener(std::function<void()> listener) {
  const ListenerId id = nextListenerId_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void AppState::removeListener(ListenerId id) {
  listeners_.erase(id);
}

void AppState::notifyListeners() {
  if (changingTogether_) return;
  // A listener may add or remove listeners: those added now wait for the next change, and one
  // removed before its turn is not called.
  std::vector<ListenerId> ids;
  for (const auto& entry : listeners_) ids.push_back(entry.first);
  for (const ListenerId id : ids) {
    const auto it = listeners_.find(id);
    if (it == listeners_.end()) continue;
    const auto listener = it->second;  // survives the listener removing itself
    callGuarded(listener);
  }
}

}  // namespace orvane
