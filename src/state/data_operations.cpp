// The whole data set at once: export for a backup, restore from one, delete everything.

#include <unordered_set>

#include "models/errors.h"
#include "models/json_fields.h"
#include "state/app_state.h"
#include "state/preference_store.h"
#include "storage/app_database.h"

namespace orvane {
namespace {

using namespace list_edits;

}  // namespace

BackupData AppState::exportBackup() const {
  return BackupData{*courses_, *exams_,       *topics_,  *sessions_,           *classMeetings_,
                    *tasks_,   availability_, settings_, database_.dataSetId()};
}

void AppState::restoreBackup(const BackupData& data) {
  data.settings.validate();
  replaceAllData(data, RestorePointReason::importBackup, ChangeKind::backupImported);
}

void AppState::replaceAllData(const BackupData& data, RestorePointReason reason, ChangeKind kind) {
  const RecordLists before = recordLists();
  const std::string dataSetBefore = database_.dataSetId();
  const PlanningChoices choicesBefore{availability_, settings_};
  std::unordered_set<std::int64_t> courseIds;
  for (const Course& course : data.courses) courseIds.insert(course.id);
  // A task may outlive its course; it comes back without one rather than failing the restore.
  std::vector<PlannerTask> tasks = data.tasks;
  for (PlannerTask& task : tasks)
    if (task.courseId && !courseIds.contains(*task.courseId)) task = task.withCourseId(std::nullopt);

  guardedWrite(reason, [&] {
    database_.replaceAll(data.courses, data.exams, data.sessions, data.topics, data.classMeetings, tasks,
                         data.dataSetId);
  });
  courses_ = share(sorted(data.courses, byName));
  exams_ = share(sorted(data.exams, byDate));
  topics_ = share(data.topics);
  classMeetings_ = share(sorted(data.classMeetings, byWeekdayThenStart));
  tasks_ = share(sorted(std::move(tasks), byDueAt));
  sessions_ = share(sorted(data.sessions, byDateThenStart));

  // The records are committed by now: a failed preference write must not leave the window showing the
  // old ones, nor pass the restore off as failed. The state takes what the store kept, and says so.
  std::optional<SettingsNotRestoredError> failure;
  bool availabilityStored = false;
  try {
    storeIfChanged(preference_keys::kAvailability, availability_.toJson(), data.availability.toJson());
    availabilityStored = true;
    storeIfChanged(preference_keys::kPlannerSettings, settings_.toJson(), data.settings.toJson());
  } catch (const StorageError& error) {
    failure.emplace(availabilityStored, error.what());
  }
  if (failure) {
    loadPreferences();
  } else {
    availability_ = data.availability;
    settings_ = data.settings;
  }
  rememberWholeData(kind, before, dataSetBefore, choicesBefore);
  syncReminders();
  notifyListeners();
  if (failure) throw *failure;
}

void AppState::storeIfChanged(const char* key, const Json& current, const Json& wanted) {
  // A restore point brings back the current ones: nothing to write, nothing that could fail.
  if (wanted != current) preferences_.setString(key, wanted.dump());
}

std::string AppState::dataSetId() const {
  return database_.dataSetId();
}

void AppState::deleteAllData() {
  const RecordLists before = recordLists();
  guardedWrite(RestorePointReason::deleteAllData, [this] { database_.replaceAll({}, {}, {}, {}); });
  courses_ = share<Course>({});
  exams_ = share<Exam>({});
  topics_ = share<Topic>({});
  sessions_ = share<StudySession>({});
  classMeetings_ = share<ClassMeeting>({});
  tasks_ = share<PlannerTask>({});
  remember(ChangeKind::allDataDeleted, before);
  syncReminders();
  notifyListeners();
}

}  // namespace orvane
