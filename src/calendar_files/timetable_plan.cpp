#include "calendar_files/timetable_plan.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "i18n/catalogue.h"
#include "i18n/text_folding.h"
#include "models/text.h"

namespace orvane {
namespace {

// Meetings in the same slot are the same class; kept in sets, so that a file of thousands of
// classes is planned in a moment.
using Slot = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>;

Slot slotOf(const ClassMeeting& m) {
  return {m.courseId, m.weekday, m.startMinute, m.durationMinutes};
}

// Where `name` stands in `text`, letters compared without their case ("ALGEBRA - Tutorial").
std::string::size_type findIgnoringCase(std::string_view text, std::string_view name) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  const auto at = std::search(text.begin(), text.end(), name.begin(), name.end(),
                              [&](char a, char b) { return lower(a) == lower(b); });
  return at == text.end() || name.empty() ? std::string::npos
                                          : static_cast<std::string::size_type>(at - text.begin());
}

// `text` without the separators a title puts between a course and its kind of class at both ends,
// each taken whole: several are more than one byte, and their bytes alone are no text.
std::string withoutSeparatorsAround(std::string_view text) {
  constexpr std::string_view kSeparators[] = {" ", "\t", "-", "–", "—", ":", "·", "|", ",", "/"};
  const auto separatorAt = [&](bool front) {
    for (const std::string_view separator : kSeparators)
      if (front ? text.starts_with(separator) : text.ends_with(separator)) return separator.size();
    return std::size_t{0};
  };
  while (const std::size_t size = separatorAt(true)) text.remove_prefix(size);
  while (const std::size_t size = separatorAt(false)) text.remove_suffix(size);
  return std::string(text);
}

// The title without the course's name ("Chemistry – Lab" gives "Lab"); the kind of class the student
// would have typed.
std::string labelFor(std::string_view title, const Course* course, const Catalogue& texts) {
  std::string label(title);
  if (course) {
    if (const auto at = findIgnoringCase(label, course->name); at != std::string::npos)
      label.erase(at, course->name.size());
    if (foldedForMatching(trimmed(title)) == foldedForMatching(trimmed(course->name))) label.clear();
  }
  label = withoutSeparatorsAround(label);
  return label.empty() ? std::string(texts.i18n("Lecture")) : label;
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
                            std::optional<std::int64_t> fallbackCourseId, const Catalogue& texts) {
  const auto courseFor = [&](std::string_view title) {
    return courseNamedIn(title, courses).value_or(fallbackCourseId.value_or(0));
  };
  std::set<Slot> taken;
  for (const ClassMeeting& meeting : existing) taken.insert(slotOf(meeting));
  TimetablePlan plan;
  for (const ClassPattern& pattern : timetable.patterns) {
    const std::int64_t courseId = courseFor(pattern.summary);
    ClassMeeting meeting;
    meeting.courseId = courseId;
    meeting.weekday = pattern.weekday;
    meeting.startMinute = pattern.startMinute;
    meeting.durationMinutes = pattern.durationMinutes;
    meeting.label = labelFor(pattern.summary, courseById(courses, courseId), texts);
    meeting.location = pattern.location;
    meeting.link = pattern.link;
    const bool there = taken.contains(slotOf(meeting));
    plan.classes.push_back({pattern, meeting, there});
  }
  for (const ExamCandidate& candidate : timetable.exams)
    plan.exams.push_back(
        {candidate, Exam{0, courseFor(candidate.summary), candidate.summary, candidate.day}});
  return plan;
}

std::vector<ClassMeeting> meetingsToAdd(const std::vector<PlannedClass>& classes) {
  std::vector<ClassMeeting> meetings;
  std::set<Slot> added;
  for (const PlannedClass& planned : classes)
    if (planned.meeting.courseId != 0 && !planned.alreadyThere &&
        added.insert(slotOf(planned.meeting)).second)
      meetings.push_back(planned.meeting);
  return meetings;
}

}  // namespace orvane
