#pragma once
// The one SQLite database of the planner's records: opening (with creation and upgrade), the loads
// that fill the state at start, and the writes of every change.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "models/class_meeting.h"
#include "models/course.h"
#include "models/course_edit.h"
#include "models/exam.h"
#include "models/planner_task.h"
#include "models/study_session.h"
#include "models/topic.h"
#include "storage/file_stamp.h"
#include "storage/record_changes.h"
#include "storage/sqlite_connection.h"
#include "storage/sync_resource.h"

namespace orvane {

class AppDatabase {
 public:
  static constexpr const char* kFileName = "quessa.db";

  // Opens "quessa.db" in `directory` (creating the directory, its parents and the file when missing),
  // enforces foreign keys, and creates or upgrades the schema in one exclusive transaction. The
  // directory and the database's files are made private to their owner. Raises StorageError when any
  // of it fails (a failed upgrade is rolled back): DamagedDatabaseError when the file is not a whole
  // database (an empty file included), NewerDatabaseError, with the file left as it is, when a later
  // version of the program wrote it. A statement waits `busyWait` for another program's lock.
  static std::unique_ptr<AppDatabase> open(const std::filesystem::path& directory,
                                           std::chrono::milliseconds busyWait = kDefaultBusyWait);
  // Opens "quessa.db" in `directory` to read it, never writing it and creating nothing: for programs
  // that only follow the data. Raises StorageError when there is no such file, it is damaged, or its
  // schema is not this program's (older, or newer: NewerDatabaseError).
  static std::unique_ptr<AppDatabase> openToRead(const std::filesystem::path& directory);
  // Moves a damaged "quessa.db" of `directory` (with its journal) aside under a new name beside it, so
  // that a new one can take its place; nothing is deleted. Returns where the damaged file went.
  static std::filesystem::path setAsideDamaged(const std::filesystem::path& directory, LocalDateTime now);
  // Opens a copy made by copyTo to read it, never writing it. Raises StorageError when the file is
  // not a database of the current schema, or, with `readEveryPage`, not a whole one (truncated or
  // damaged anywhere).
  static std::unique_ptr<AppDatabase> openCopy(const std::filesystem::path& file, bool readEveryPage = true);

  // A consistent copy of the records, written to `file` (where nothing may be yet). The calendar's sync
  // state belongs to this machine and account and stays out of it.
  void copyTo(const std::filesystem::path& file);
  // Runs `step` (its reads, copies and writes) as one transaction that holds off every other writer
  // from its start: no other program's write falls between its parts, and a failure anywhere in it
  // changes nothing. A copy taken in it before its first write is of what the step sees.
  void inOneTransaction(const std::function<void()>& step);

  // Loads: every row of one table, in the table's order.
  std::vector<Course> loadCourses();
  std::vector<Exam> loadExams();
  std::vector<Topic> loadTopics();
  std::vector<StudySession> loadSessions();
  std::vector<ClassMeeting> loadClassMeetings();
  std::vector<PlannerTask> loadTasks();
  // How many rows a table holds, without reading them.
  std::int64_t countCourses();
  std::int64_t countSessions();
  // True when none of the six record tables holds a row.
  bool holdsNoRecords();

  // The loads run inside `read` see one state of the file, even while another program writes to it.
  // When another file has taken the database's place, that one is opened (and upgraded) first.
  void readConsistently(const std::function<void()>& read);
  // True when, since the last readConsistently, another program committed a change to the file or put
  // another file in its place. This program's own writes do not count.
  bool changedOutside();

  // The random id of this data set: made once, kept across every change of the records, and replaced
  // only by restoring a backup that carries one.
  std::string dataSetId();
  // The id when one was made; never makes one.
  std::optional<std::string> storedDataSetId();

  // Writes. Each raises StorageError when it fails, and then changed nothing: MissingReferenceError
  // when the record's course or topic is gone, IdsExhaustedError when no id is left for a new record.
  // Inserts return the id SQLite assigned; updating or deleting an id that is not stored raises
  // RecordNotFoundError.
  std::int64_t insertCourse(const Course& course);
  void updateCourse(const Course& course);
  void deleteCourse(std::int64_t id);  // cascades to its exams, topics, sessions and meetings
  std::int64_t insertTopic(const Topic& topic);
  void updateTopic(const Topic& topic);  // name, box and review time; never the course
  void deleteTopic(std::int64_t id);     // its sessions lose their topic
  std::int64_t insertExam(const Exam& exam);
  void deleteExam(std::int64_t id);
  std::int64_t insertClassMeeting(const ClassMeeting& meeting);
  void updateClassMeeting(const ClassMeeting& meeting);
  void deleteClassMeeting(std::int64_t id);
  std::int64_t insertTask(const PlannerTask& task);
  void updateTask(const PlannerTask& task);
  void deleteTask(std::int64_t id);
  void updateSession(const StudySession& session);
  void deleteSession(std::int64_t id);

  // All or nothing: class meetings and exams of an imported timetable, with their new ids.
  std::pair<std::vector<ClassMeeting>, std::vector<Exam>> insertTimetable(
      const std::vector<ClassMeeting>& meetings, const std::vector<Exam>& exams);
  // All or nothing: the sessions with their new ids, in the given order.
  std::vector<StudySession> insertSessions(const std::vector<StudySession>& sessions);
  // Planned sessions dated on the calendar day of `day` or later, but for those placed by hand.
  void deletePlannedSessionsFrom(LocalDateTime day);
  // Both of the above in one transaction: the plan from `day` on is replaced, or nothing changes.
  std::vector<StudySession> replacePlannedSessionsFrom(LocalDateTime day,
                                                       const std::vector<StudySession>& sessions);
  // A course edit in one transaction: the course row, then for its meetings, exams and topics the
  // removals, the changed records and the new ones, each with the course's id. An opened edit raises
  // ChangedElsewhereError, writing nothing, when the course is no longer stored as opened or a record
  // it opened is gone or in another course, or one it changes was changed by someone else. Returns the
  // course and all its records as stored now, in id order.
  CourseRecords saveCourse(const CourseEdit& edit);
  // The sync state of the resources on the calendar at `calendarUrl`, in no particular order.
  std::vector<SyncResource> loadSyncResources(std::string_view calendarUrl);
  // In one transaction: keeps or replaces the state of the `sent` resources of that calendar, and
  // forgets those of the `removed` uids.
  void keepSyncResources(std::string_view calendarUrl, const std::vector<SyncResource>& sent,
                         const std::vector<std::string>& removed);
  // Forgets the state of every calendar, and its sync token: the account was removed or another one set.
  void forgetAllSyncResources();
  // The sync token last given by the calendar at `calendarUrl`; empty when there is none.
  std::string loadSyncToken(std::string_view calendarUrl);
  // An empty token forgets it.
  void keepSyncToken(std::string_view calendarUrl, std::string_view token);

  // Some records of every table at once, all or nothing: parents are stored before their children and
  // removed after them. Raises ChangedElsewhereError, writing nothing, when another program changed
  // the file since it was last read (readConsistently), so that the change never lands on records
  // this program has not seen.
  void writeChanges(const RecordChanges& changes);
  // Replaces the content of all six record tables, keeping every record's id, and the data set's id
  // when one is given; all or nothing.
  void replaceAll(const std::vector<Course>& courses, const std::vector<Exam>& exams,
                  const std::vector<StudySession>& sessions, const std::vector<Topic>& topics,
                  const std::vector<ClassMeeting>& classMeetings = {},
                  const std::vector<PlannerTask>& tasks = {},
                  const std::optional<std::string>& dataSetId = std::nullopt);

 private:
  AppDatabase(const std::filesystem::path& file, SqliteConnection::Access access,
              std::chrono::milliseconds busyWait = kDefaultBusyWait);
  // Foreign keys, reading by mapping, and the schema created or upgraded.
  void configure();
  void releaseMappedFile();
  bool fileReplaced() const;
  std::int64_t dataVersion();

  template <typename Record>
  std::vector<Record> loadAll();
  template <typename Record>
  std::int64_t count();
  template <typename Record>
  std::int64_t insert(const Record& record);
  template <typename Record>
  void update(const Record& record);
  template <typename Record>
  void remove(std::int64_t id);
  template <typename Record>
  void requireChangedRow(std::int64_t id) const;
  // Rethrows the write failure being handled, said in terms of `record` where SQLite's words are not.
  template <typename Record>
  [[noreturn]] void rethrowExplained(const Record& record);
  template <typename Record>
  bool idsExhausted();
  template <typename Record>
  std::optional<Record> find(std::int64_t id);
  template <typename Record>
  std::vector<Record> loadOfCourse(std::int64_t courseId);
  template <typename Record>
  void requireAsOpened(const std::vector<Record>& opened, const std::vector<Record>& edited,
                       std::int64_t courseId);
  template <typename Record>
  void writeEdited(const std::vector<Record>& opened, const std::vector<Record>& edited,
                   std::int64_t courseId);
  template <typename Record>
  void insertKeepingIds(const std::vector<Record>& records);
  template <typename Record>
  void writeAll(const std::vector<Record>& records);
  template <typename Record>
  void removeAll(const std::vector<std::int64_t>& ids);
  void replaceDataSetId(const std::string& id);
  std::vector<StudySession> insertEach(const std::vector<StudySession>& sessions);

  std::filesystem::path file_;
  SqliteConnection::Access access_;
  SqliteConnection connection_;
  std::optional<FileStamp> openedFile_;
  std::int64_t seenDataVersion_ = 0;
};

}  // namespace orvane
