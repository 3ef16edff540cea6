/*
 * Matches a timetable's patterns and exam candidates with the known courses, without changing
 * anything stored. planTimetable() seeks the course named in each title, else takes the fallback,
 * builds a meeting from the pattern and marks it when the course already has one in that slot. The
 * resulting classes can then go to meetingsToAdd(), which filters them. A courseId of 0 stands for
 * no course throughout.
 */
#include "calendar_files/timetable_plan.h"

#include <algorithm>

#include "i18n/language.h"
#include "i18n/text_folding.h"
#include "models/text.h"

namespace orvane {
namespace {

// Label, place and link do not count: a class in another room still fills the same slot.
bool sameSlot(const ClassMeeting& a, const ClassMeeting& b) {
  return a.courseId == b.courseId && a.weekday == b.weekday && a.startMinute == b.startMinute &&
         a.durationMinutes == b.durationMinutes;
}

// Where `name` stands in `text`, letters compared without their case ("ALGEBRA - Tutorial").
std::string::size_type findIgnoringCase(std::string_view text, std::string_view name) {
  // Only A to Z are lowered, byte for byte, so the position found fits the original text; a folded
  // text could have another length.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  const auto at = std::search(text.begin(), text.end(), name.begin(), name.end(),
                              [&](char a, char b) { return lower(a) == lower(b); });
  // search() finds an empty name at the very start, which would otherwise count as a match.
  return at == text.end() || name.empty() ? std::string::npos : static_cast<std::string::size_type>(at - text.begin());
}

// The title without the course's name ("Chemistry – Lab" gives "Lab"); the kind of class the student
// would have typed.
std::string labelFor(std::string_view title, const Course* course, std::string_view languageCode) {
  std::string label(title);
  if (course) {
    if (const auto at = findIgnoringCase(label, course->name); at != std::string::npos)
      label.erase(at, course->name.size());
    // The search above misses names that differ in accents. For the course "Álgebra", the title
    // "Algebra" is cleared here and gets the default label.
    if (foldedForMatching(trimmed(title)) == foldedForMatching(trimmed(course->name))) label.clear();
  }
  constexpr std::string_view kSeparators = " \t-–—:·|,/";
  const auto first = label.find_first_not_of(kSeparators);
  label = first == std::string::npos ? std::string()
                                     : label.substr(first, label.find_last_not_of(kSeparators) - first + 1);
  return label.empty() ? std::string(pick(languageCode, "Lecture", "Clase")) : label;
}

// The pointer leads into `courses` and holds only while that vector is unchanged; it is null for
// an id not in the list.
const Course* courseById(const std::vector<Course>& courses, std::int64_t id) {
  const auto it = std::ranges::find(courses, id, &Course::id);
  return it == courses.end() ? nullptr : &*it;
}

}  // namespace

std::optional<std::int64_t> courseNamedIn(std::string_view title, const std::vector<Course>& courses) {
  const std::string folded = foldedForMatching(title);
  const Course* best = nullptr;
  std::size_t bestLength = 0;
  for (const Course& course : courses) {
    const std::string name = foldedForMatching(trimmed(course.name));
    // The length must be strictly greater, so of two matching names of equal length the first in
    // the list stays.
    if (!name.empty() && name.size() > bestLength && folded.find(name) != std::string::npos) {
      best = &course;
      bestLength = name.size();
    }
  }
  return best ? std::optional(best->id) : std::nullopt;
}

TimetablePlan planTimetable(const Timetable& timetable, const std::vector<Course>& courses,
                            const std::vector<ClassMeeting>& existing,
                            std::optional<std::int64_t> fallbackCourseId, std::string_view languageCode) {
  const auto courseFor = [&](std::string_view title) {
    return courseNamedIn(title, courses).value_or(fallbackCourseId.value_or(0));
  };
  TimetablePlan plan;
  for (const ClassPattern& pattern : timetable.patterns) {
    const std::int64_t courseId = courseFor(pattern.summary);
    ClassMeeting meeting;
    meeting.courseId = courseId;
    meeting.weekday = pattern.weekday;
    meeting.startMinute = pattern.startMinute;
    meeting.durationMinutes = pattern.durationMinutes;
    meeting.label = labelFor(pattern.summary, courseById(courses, courseId), languageCode);
    meeting.location = pattern.location;
    meeting.link = pattern.link;
    // Compared with the existing meetings only; two patterns of this plan that share a slot are
    // dealt with in meetingsToAdd().
    const bool there =
        std::ranges::any_of(existing, [&](const ClassMeeting& m) { return sameSlot(m, meeting); });
    plan.classes.push_back({pattern, meeting, there});
  }
  for (const ExamCandidate& candidate : timetable.exams)
    plan.exams.push_back(
        {candidate, Exam{0, courseFor(candidate.summary), candidate.summary, candidate.day}});
  return plan;
}

std::vector<ClassMeeting> meetingsToAdd(const std::vector<PlannedClass>& classes) {
  std::vector<ClassMeeting> meetings;
  for (const PlannedClass& planned : classes) {
    // Patterns that differ only in title, place or link share a slot once they have the same
    // course; the first one is kept.
    const bool twice =
        std::ranges::any_of(meetings, [&](const ClassMeeting& m) { return sameSlot(m, planned.meeting); });
    if (planned.meeting.courseId != 0 && !planned.alreadyThere && !twice) meetings.push_back(planned.meeting);
  }
  return meetings;
}

}  // namespace orvane
