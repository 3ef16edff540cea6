#pragma once
// The one SQLite database of the planner's records: opening (with creation and upgrade) and the
// loads that fill the state at start.

#include <filesystem>
#include <memory>
#include <vector>

#include "models/class_meeting.h"
#include "models/course.h"
#include "models/exam.h"
#include "models/planner_task.h"
#include "models/study_session.h"
#include "models/topic.h"
#include "storage/sqlite_connection.h"

namespace orvane {

class AppDatabase {
 public:
  static constexpr const char* kFileName = "quessa.db";

  // Opens "quessa.db" in `directory` (creating the directory, its parents and the file when missing),
  // enforces foreign keys, and creates or upgrades the schema in one exclusive transaction.
  // Raises StorageError when any of it fails; a failed upgrade is rolled back.
  static std::unique_ptr<AppDatabase> open(const std::filesystem::path& directory);

  std::vector<Course> loadCourses();
  std::vector<Exam> loadExams();
  std::vector<Topic> loadTopics();
  std::vector<StudySession> loadSessions();
  std::vector<ClassMeeting> loadClassMeetings();
  std::vector<PlannerTask> loadTasks();

 private:
  explicit AppDatabase(const std::filesystem::path& file);

  SqliteConnection connection_;
};

}  // namespace orvane
