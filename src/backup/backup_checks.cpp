/*
 * Checks a backup's records kind by kind and stops at the first that fails. The ids of all courses
 * and topics are gathered beforehand, so a reference is looked up in the whole backup, whatever
 * the order of its records.
 */
#include "backup/backup_checks.h"

#include <unordered_set>

#include "models/errors.h"

namespace orvane {
namespace {

// Repeated ids collapse into one here; checkEach() is what reports them.
template <typename Record>
std::unordered_set<std::int64_t> idsOf(const std::vector<Record>& records) {
  std::unordered_set<std::int64_t> ids;
  for (const Record& record : records) ids.insert(record.id);
  return ids;
}

// The message leaves the record unnamed, because checkEach() adds its kind, position and id.
void requireIn(const std::unordered_set<std::int64_t>& ids, std::int64_t id, const char* what) {
  if (!ids.contains(id))
    throw ArgumentError(std::string("its ") + what + " " + std::to_string(id) + " is not in the backup");
}

// Runs `check` on each record in turn; the first failure names its record.
template <typename Record, typename Check>
void checkEach(const std::vector<Record>& records, Check check) {
  // Kept per kind, so a course and a topic may share an id. With ids 4, 7, 4 the third record
  // fails.
  std::unordered_set<std::int64_t> seen;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Record& record = records[i];
    try {
      if (!seen.insert(record.id).second)
        throw ArgumentError("another " + std::string(nameOf(kindOf<Record>)) +
                            " in the backup has the same id");
      check(record);
    } catch (const AppError& error) {
      // Positions count from 1 in the error: index 0 is record 1.
      throw InvalidBackupRecordError(kindOf<Record>, i + 1, record.id, error.what());
    }
  }
}

}  // namespace

void checkBackupRecords(const BackupData& data) {
  const auto courses = idsOf(data.courses);
  const auto topics = idsOf(data.topics);
  checkEach(data.courses, [](const Course& course) { course.validate(); });
  const auto ofKnownCourse = [&](const auto& record) {
    record.validate();
    requireIn(courses, record.courseId, "course");
  };
  checkEach(data.exams, ofKnownCourse);
  checkEach(data.topics, ofKnownCourse);
  checkEach(data.classMeetings, ofKnownCourse);
  checkEach(data.sessions, [&](const StudySession& session) {
    ofKnownCourse(session);
    // The topic is optional, but one that is named must exist.
    if (session.topicId) requireIn(topics, *session.topicId, "topic");
  });
  checkEach(data.tasks, [](const PlannerTask& task) { task.validate(); });
}

}  // namespace orvane
