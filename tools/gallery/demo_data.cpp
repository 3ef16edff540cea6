/*
 * Fills a database with one small, fully fixed student term around a single day, which also
 * supplies the clock. Courses go in first, because classes, exams, topics, sessions and tasks
 * refer to the ids their inserts return; topics come before the sessions, since the review needs
 * one. Sessions, exams and task deadlines are offsets from that day, while the term's start and
 * end are fixed dates. Nothing is random or read from the system clock, so each run gives the same
 * data.
 */
#include "demo_data.h"

#include <string_view>

#include "storage/app_database.h"

namespace orvane::gallery {
namespace {

using namespace std::chrono;

// The anchor for all relative dates. Moving it shifts sessions, exams and tasks but not the
// courses, so it should stay well inside the term of 2 February to 26 June.
const CalendarDay kToday = local_days{2026y / 3 / 11};

Course course(const char* name, std::int64_t color, double credits, double studyHours) {
  Course c;
  c.name = name;
  c.colorIndex = color;
  c.credits = credits;
  c.lecturesPerWeek = 2;
  c.weeklyLectureHours = 3;
  c.weeklyStudyHours = studyHours;
  c.startDate = local_days{2026y / 2 / 2};
  c.endDate = local_days{2026y / 6 / 26};
  return c;
}

// The start is in minutes after midnight, so 1080 is 18:00 and, at 50 minutes, the session ends at
// 18:50. Without a rating the session stays unassessed.
StudySession session(std::int64_t courseId, CalendarDay day, std::int64_t start, SessionStatus status,
                     std::optional<std::int64_t> rating = std::nullopt) {
  StudySession s;
  s.courseId = courseId;
  s.date = day;
  s.startMinute = start;
  s.durationMinutes = 50;
  s.status = status;
  s.selfAssessment = rating;
  return s;
}

}  // namespace

// 16:20 falls between today's sessions: the one at 15:00 ended at 15:50 and can be done, while
// those at 18:00 and 19:00 are still ahead.
LocalDateTime demoNow() {
  return kToday + hours{16} + minutes{20};
}

void fillDemoData(AppDatabase& db) {
  const std::int64_t algebra = db.insertCourse(course("Linear Algebra", 4, 6, 6));
  const std::int64_t history = db.insertCourse(course("Modern History", 0, 4, 4));
  const std::int64_t chemistry = db.insertCourse(course("Organic Chemistry", 3, 5, 5));
  // The first entry spells out the tuple type and the others take theirs from it. Starts are
  // minutes after midnight: 540 is 9:00 and 840 is 14:00.
  for (const auto& [id, weekday, start] : {std::tuple{algebra, 1, 540},
                                           {algebra, 3, 540},
                                           {history, 2, 660},
                                           {chemistry, 4, 600},
                                           {chemistry, 3, 840}}) {
    ClassMeeting m;
    m.courseId = id;
    m.weekday = weekday;
    m.startMinute = start;
    m.durationMinutes = 90;
    m.location = "Room B12";
    // One online class, so the join button and the meeting sheet have a link to show.
    if (id == chemistry && weekday == 3) {
      m.label = "Lab";
      m.link = "meet.example.org/orgchem-lab";
    }
    db.insertClassMeeting(m);
  }
  db.insertExam(Exam{0, algebra, "Midterm", kToday + days{9}});
  db.insertExam(Exam{0, chemistry, "Lab exam", kToday + days{20}});
  std::int64_t eigenvalues = 0;
  for (const auto& [id, name] : {std::pair{algebra, "Vector spaces"},
                                 {algebra, "Eigenvalues"},
                                 {history, "Industrial revolution"},
                                 {chemistry, "Alkanes"}}) {
    const std::int64_t topicId = db.insertTopic(Topic{0, id, name, 1, std::nullopt});
    // The id is kept for the review session below. The name is wrapped in a string_view because
    // comparing two char pointers would compare addresses, not text.
    if (std::string_view(name) == "Eigenvalues") eigenvalues = topicId;
  }

  std::vector<StudySession> sessions;
  // One done session for each of the last six days, algebra on odd offsets and history on even
  // ones. Ratings run from 3 to 5: five days ago gives 3 + 5 % 3 = 5, four days ago gives 4.
  for (int ago = 6; ago >= 1; --ago) {
    sessions.push_back(
        session(ago % 2 ? algebra : history, kToday - days{ago}, 1080, SessionStatus::done, 3 + ago % 3));
    // True for six and three days ago, so the history holds two skipped sessions, at 19:00 after
    // the done one.
    if (ago % 3 == 0)
      sessions.push_back(session(chemistry, kToday - days{ago}, 1140, SessionStatus::skipped));
  }
  sessions.push_back(session(algebra, kToday, 900, SessionStatus::done, 4));
  // Moved there by the student: the planner keeps it.
  sessions.push_back(session(chemistry, kToday, 1080, SessionStatus::planned).withPlacedByHand(true));
  sessions.push_back(session(history, kToday, 1140, SessionStatus::planned));
  // Two sessions a day for six days, twelve in all: chemistry or algebra by turns at 18:00, then
  // history at 19:00.
  for (int ahead = 1; ahead <= 6; ++ahead) {
    sessions.push_back(
        session(ahead % 2 ? chemistry : algebra, kToday + days{ahead}, 1080, SessionStatus::planned));
    sessions.push_back(session(history, kToday + days{ahead}, 1140, SessionStatus::planned));
  }
  // Placed on the seventh day, 18 March at 17:00, just past the planned run, and tied to the topic
  // remembered above.
  StudySession review = session(algebra, kToday + days{7}, 1020, SessionStatus::planned);
  review.type = SessionType::review;
  review.topicId = eigenvalues;
  sessions.push_back(review);
  db.insertSessions(sessions);

  PlannerTask essay;
  essay.title = "Essay draft";
  essay.courseId = history;
  // Due on 13 March at 9:00, so a reminder 60 minutes earlier falls at 8:00.
  essay.dueAt = kToday + days{2} + hours{9};
  essay.reminderMinutesBefore = 60;
  db.insertTask(essay);
  PlannerTask lab;
  lab.title = "Lab report";
  lab.courseId = chemistry;
  // Due yesterday at 23:00, before the demo clock, so there is an overdue task to show.
  lab.dueAt = kToday - days{1} + hours{23};
  db.insertTask(lab);
  PlannerTask problems;
  problems.title = "Problem set 3";
  problems.courseId = algebra;
  // Due today at 18:00, an hour and forty minutes after the demo clock.
  problems.dueAt = kToday + hours{18};
  db.insertTask(problems);
}

}  // namespace orvane::gallery
