#pragma once
// The six kinds of record, for messages that name which one an error is about.

#include <string_view>

namespace orvane {

enum class RecordKind { course, topic, exam, classMeeting, session, task };

// "course", "topic", "exam", "class meeting", "session", "task".
std::string_view nameOf(RecordKind kind);

struct Course;
struct Topic;
struct Exam;
struct ClassMeeting;
struct StudySession;
struct PlannerTask;

// The kind of each record type: kindOf<StudySession> is RecordKind::session.
template <typename Record>
inline constexpr RecordKind kindOf = Record::notARecordKind;
template <>
inline constexpr RecordKind kindOf<Course> = RecordKind::course;
template <>
inline constexpr RecordKind kindOf<Topic> = RecordKind::topic;
template <>
inline constexpr RecordKind kindOf<Exam> = RecordKind::exam;
template <>
inline constexpr RecordKind kindOf<ClassMeeting> = RecordKind::classMeeting;
template <>
inline constexpr RecordKind kindOf<StudySession> = RecordKind::session;
template <>
inline constexpr RecordKind kindOf<PlannerTask> = RecordKind::task;

}  // namespace orvane
