#pragma once
// The one owner of everything the program knows at run time: the records, the availability, the
// planner settings and the appearance and language choices. Lists handed out never change; every
// change swaps in a new list and then notifies the listeners once.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backup/backup_data.h"
#include "models/appearance.h"
#include "models/availability.h"
#include "models/class_meeting.h"
#include "models/course.h"
#include "models/course_edit.h"
#include "models/exam.h"
#include "models/planner_settings.h"
#include "models/planner_task.h"
#include "models/study_session.h"
#include "models/topic.h"
#include "snapshots/restore_points.h"
#include "state/change_history.h"
#include "state/clock.h"
#include "state/list_edits.h"
#include "state/record_lists.h"

namespace orvane {

class AppDatabase;
class PreferenceStore;
class ReminderService;

// Minutes done and minutes planned over some days.
struct MinuteTotals {
  std::int64_t doneMinutes = 0;
  std::int64_t totalMinutes = 0;
};

// The keys under which the state keeps its settings in the preference store.
namespace preference_keys {
inline constexpr const char* kAvailability = "availability";
inline constexpr const char* kPlannerSettings = "planner_settings";
inline constexpr const char* kThemeMode = "theme_mode";
inline constexpr const char* kThemeFlavor = "theme_flavor";
inline constexpr const char* kNotificationsEnabled = "notifications_enabled";
inline constexpr const char* kLanguageCode = "language_code";
inline constexpr const char* kCalendarFileEnabled = "calendar_file_enabled";
inline constexpr const char* kCalendarFilePath = "calendar_file_path";
}  // namespace preference_keys

// How a session came back to planned.
enum class ReopenResult {
  reopened,         // and its topic, if its rating changed one, is back as before the rating
  topicKeptAsItIs,  // the topic changed since the rating (or the rating's change is not known)
};

// The language the stored preferences choose: a code with a catalogue when stored exactly so, else
// "en". For a program that must speak before a state is loaded (a failed start, a command line).
std::string storedLanguageCode(const PreferenceStore& preferences);

class AppState {
 public:
  using ListenerId = std::uint64_t;

  // The reminder service may be null: reminders are then never synchronised.
  AppState(AppDatabase& database, PreferenceStore& preferences, ReminderService* reminders,
           Clock clock = systemNow);

  // Fills the state from the database and the preference store, then notifies once.
  // Raises only database errors; unreadable preferences fall back to their defaults.
  void load();
  // Takes in what another program (the companion, a restored file) left in the database and the
  // preference store: reads both again, re-synchronises reminders and notifies once. A failed read
  // raises and changes nothing.
  void reload();
  // reload() when the database or the preferences changed outside this program since they were last
  // read; true when it did.
  bool reloadIfChangedOutside();
  // A reminder service taken on after the load (the window asks the desktop for one once it shows):
  // it gets the language in effect, and every later change re-synchronises it.
  void setReminders(ReminderService* reminders);

  // Records, in the orders the state keeps them.
  const RecordList<Course>& courses() const { return courses_; }
  const RecordList<Exam>& exams() const { return exams_; }
  const RecordList<Topic>& topics() const { return topics_; }
  const RecordList<StudySession>& sessions() const { return sessions_; }
  const RecordList<ClassMeeting>& classMeetings() const { return classMeetings_; }
  const RecordList<PlannerTask>& tasks() const { return tasks_; }

  // Settings and choices.
  const Availability& availability() const { return availability_; }
  const PlannerSettings& settings() const { return settings_; }
  ThemeMode themeMode() const { return themeMode_; }
  AppThemeFlavor themeFlavor() const { return themeFlavor_; }
  bool notificationsEnabled() const { return notificationsEnabled_; }
  const std::string& languageCode() const { return languageCode_; }
  // The calendar file kept up to date after every change: whether it is, and where (empty: the
  // default file of the data directory).
  bool calendarFileEnabled() const { return calendarFileEnabled_; }
  const std::string& calendarFilePath() const { return calendarFilePath_; }

  // The clock's current local time, and its calendar day.
  LocalDateTime now() const { return clock_(); }
  CalendarDay today() const { return dateOnly(now()); }

  // Record changes. Each checks its input, writes the database, swaps in a new list, re-synchronises
  // reminders where they can change, and notifies once; a failed check or write changes nothing.
  Course addCourse(const Course& course);
  void updateCourse(const Course& course);
  void deleteCourse(std::int64_t id);
  // A course editor's whole edit, written in one transaction; returns the stored course. Raises
  // ChangedElsewhereError, with nothing written, when another program deleted or replaced what the
  // edit was opened from.
  Course saveCourse(const CourseEdit& edit);
  Topic addTopic(const Topic& topic);
  void deleteTopic(std::int64_t id);
  Exam addExam(const Exam& exam);
  void deleteExam(std::int64_t id);
  ClassMeeting addClassMeeting(const ClassMeeting& meeting);
  void updateClassMeeting(const ClassMeeting& meeting);
  void deleteClassMeeting(std::int64_t id);
  // The class meetings and exams of an imported timetable, all checked first and written in one
  // transaction; the stored records, with their ids.
  std::pair<std::vector<ClassMeeting>, std::vector<Exam>> addTimetable(
      const std::vector<ClassMeeting>& meetings, const std::vector<Exam>& exams);
  PlannerTask addTask(const PlannerTask& task);
  void updateTask(const PlannerTask& task);
  void deleteTask(std::int64_t id);
  void setTaskCompleted(std::int64_t id, bool completed);
  // Several of the changes above made as one (what a sync round took in): one transaction, reminders
  // re-synchronised and listeners notified once at the end, one step of `kind` in the history. A
  // failure anywhere in `changes` writes nothing and leaves the records as they were, then raises.
  void changeTogether(ChangeKind kind, const std::function<void()>& changes);

  // Working through the plan. generatePlan replaces what is planned from today on, but for the
  // sessions the student placed, and returns the number of new sessions; history stays.
  std::int64_t generatePlan();
  // `focusedMinutes`, when given, becomes the session's length: the time the focus timer counted.
  void markDone(std::int64_t sessionId, std::int64_t selfAssessment,
                std::optional<std::int64_t> focusedMinutes = std::nullopt);
  void markSkipped(std::int64_t sessionId);
  void moveSession(std::int64_t sessionId, LocalDateTime day, std::int64_t startMinute);
  // A planned study session the student adds: placed (and added) by hand, returned as stored. Its length
  // is 15 to 240 minutes in 5-minute steps and it ends by midnight; the topic, when given, is one of the
  // course's. Raises RangeError "durationMinutes" or "startMinute", or ArgumentError "durationMinutes"
  // (not in steps of 5), "courseId" or "topicId".
  StudySession addSession(std::int64_t courseId, LocalDateTime day, std::int64_t startMinute,
                          std::int64_t durationMinutes, std::optional<std::int64_t> topicId);
  // The topic a session of the course on `day` would study, as the planner picks it; none without topics.
  std::optional<std::int64_t> topicToStudy(std::int64_t courseId, LocalDateTime day) const;
  // A planned session made 15 to 240 minutes long, ending by midnight; it is then placed by hand. Raises
  // StateError "No element" or "Only planned sessions can be resized", or RangeError "durationMinutes".
  void resizeSession(std::int64_t sessionId, std::int64_t durationMinutes);
  // A planned session the student added, taken out again. Raises StateError "No element", "Only planned
  // sessions can be removed" or "Only sessions added by hand can be removed".
  void removeSession(std::int64_t sessionId);
  // A done or skipped session planned again. A done one's topic gets back the box and last review it
  // had before the rating, while the rating is still the topic's last change. Raises StateError
  // "No element", or "Only done or skipped sessions can be reopened".
  ReopenResult reopenSession(std::int64_t sessionId);
  // A session placed by hand left to the planner again: the next plan may replace it. Raises
  // StateError "No element", "Only planned sessions can be left to the planner", or "The session was
  // not placed by hand".
  void releaseSession(std::int64_t sessionId);

  // The whole data set: a snapshot for a backup file, a restore from one, and deleting everything.
  BackupData exportBackup() const;
  // Raises SettingsNotRestoredError when the records were restored but the availability or the
  // settings could not be kept: the state then holds the restored records and the stored preferences.
  void restoreBackup(const BackupData& data);
  void deleteAllData();
  // The random id of the data set, carried by backups; calendar files build their event ids from it.
  std::string dataSetId() const;

  // Restore points: a copy of the records taken just before each change that replaces or deletes
  // them, when the state is given a place for them (a state without one takes none).
  void setRestorePoints(RestorePoints* points) { restorePoints_ = points; }
  std::vector<RestorePointSummary> restorePoints() const;  // newest first
  // Puts back the records of the point named `name` the way a backup import does (availability,
  // settings and every choice stay), after taking a point of the current records so that the
  // restore can itself be undone. Raises what RestorePoints::read raises, with nothing changed.
  void restoreToPoint(std::string_view name);

  // Undo and redo of the record changes made through this state, newest first: each one transaction
  // and one notification, reminders following. A change whose records another program changed since
  // is refused with nothing written (and forgotten, as it can no longer be taken back cleanly).
  // Raises database errors, with nothing changed.
  HistoryStep undo();
  HistoryStep redo();

  // Settings and appearance, kept in the preference store.
  void setAvailability(const Availability& availability);
  void setSettings(const PlannerSettings& settings);
  void setThemeMode(ThemeMode mode);
  void setThemeFlavor(AppThemeFlavor flavor);
  void setNotificationsEnabled(bool enabled);
  void setLanguage(std::string_view code);
  void setCalendarFile(bool enabled, std::string_view path);

  // Progress figures and queries, derived from the current lists and clock at every call.
  std::int64_t streak() const;
  MinuteTotals todayProgress() const;
  MinuteTotals weekProgress(std::optional<LocalDateTime> day = std::nullopt) const;  // Monday to Sunday
  std::array<std::int64_t, 7> doneMinutesLastDays() const;                           // six days ago … today
  std::optional<double> averageRecall() const;
  std::optional<double> averageFocusMinutes() const;
  std::int64_t masteredTopicCount() const;
  std::optional<StudySession> upNext() const;
  std::vector<Exam> upcomingExams() const;
  std::optional<Exam> nextExamFor(std::int64_t courseId) const;
  std::int64_t weeklyStudyDemandMinutes() const;
  std::vector<StudySession> sessionsOn(LocalDateTime day) const;
  std::vector<ClassMeeting> meetingsOn(LocalDateTime day) const;
  std::vector<ClassMeeting> classMeetingsFor(std::int64_t courseId) const;
  std::optional<Course> courseById(std::int64_t id) const;
  // The course with its meetings, exams and topics in the state's orders, as an editor opens it.
  std::optional<CourseRecords> courseRecords(std::int64_t id) const;
  // What the reminder schedule is built from: the next 32 sessions not yet started, and the next 16
  // task reminders still ahead.
  std::vector<StudySession> upcomingPlanned() const;
  std::vector<PlannerTask> upcomingTaskReminders() const;

  // Listeners are called synchronously, once per change, in the order they were added.
  ListenerId addListener(std::function<void()> listener);
  void removeListener(ListenerId id);

 private:
  void loadRecords();
  void loadPreferences();
  void notifyListeners();
  // Hands the reminder service what is due from now on; its failures never fail an operation.
  void syncReminders();
  const StudySession& sessionById(std::int64_t id) const;  // RecordNotFoundError when absent
  // A destructive write, in one transaction with the restore point taken before it (when there are
  // points and records to keep).
  void guardedWrite(RestorePointReason reason, const std::function<void()>& write);
  // Every record, the availability and the settings from `data`: the one way all data is replaced,
  // after a restore point for `reason`. When the records were stored but the preferences not, memory
  // holds what was stored, the listeners hear of it, and SettingsNotRestoredError says what was kept.
  void replaceAllData(const BackupData& data, RestorePointReason reason, ChangeKind kind);
  void writeTask(const PlannerTask& task, ChangeKind kind);
  RecordLists recordLists() const;
  void setRecordLists(const RecordLists& lists);
  // Keeps the change from `before` to the records now in the history; a change of nothing is not kept.
  void remember(ChangeKind kind, const RecordLists& before);
  // The same for a change of all data, which can replace the data set's id and the planning choices.
  void rememberWholeData(ChangeKind kind, const RecordLists& before, const std::string& dataSetBefore,
                         const PlanningChoices& choicesBefore);
  HistoryStep stepHistory(bool back);
  void setPlanningChoices(const PlanningChoices& choices);
  void storeIfChanged(const char* key, const Json& current, const Json& wanted);

  AppDatabase& database_;
  PreferenceStore& preferences_;
  ReminderService* reminders_;
  Clock clock_;
  RestorePoints* restorePoints_ = nullptr;

  RecordList<Course> courses_ = std::make_shared<const std::vector<Course>>();
  RecordList<Exam> exams_ = std::make_shared<const std::vector<Exam>>();
  RecordList<Topic> topics_ = std::make_shared<const std::vector<Topic>>();
  RecordList<StudySession> sessions_ = std::make_shared<const std::vector<StudySession>>();
  RecordList<ClassMeeting> classMeetings_ = std::make_shared<const std::vector<ClassMeeting>>();
  RecordList<PlannerTask> tasks_ = std::make_shared<const std::vector<PlannerTask>>();

  Availability availability_ = Availability::defaults();
  PlannerSettings settings_ = PlannerSettings::defaults();
  ThemeMode themeMode_ = ThemeMode::dark;
  AppThemeFlavor themeFlavor_ = AppThemeFlavor::emerald;
  bool notificationsEnabled_ = true;
  std::string languageCode_ = "en";
  bool calendarFileEnabled_ = false;
  std::string calendarFilePath_;

  ChangeHistory history_;
  bool changingTogether_ = false;  // inside changeTogether: what each change does once is left to its end
  std::map<ListenerId, std::function<void()>> listeners_;
  ListenerId nextListenerId_ = 1;
};

}  // namespace orvane
