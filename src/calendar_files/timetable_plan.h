#pragma once
// What importing a timetable would add: each weekly pattern as a class meeting of a course (found
// by name, else the one given), and the exams offered. The preview and the command line show it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "i18n/catalogue.h"

#include "calendar_files/timetable.h"
#include "models/class_meeting.h"
#include "models/course.h"
#include "models/exam.h"

namespace orvane {

struct PlannedClass {
  ClassPattern pattern;
  ClassMeeting meeting;       // courseId 0 while no course is known
  bool alreadyThere = false;  // the course has a meeting at this weekday, time and length
};

struct PlannedExam {
  ExamCandidate candidate;
  Exam exam;  // courseId 0 while no course is known
};

struct TimetablePlan {
  std::vector<PlannedClass> classes;
  std::vector<PlannedExam> exams;
};

// `fallbackCourseId`: the course for titles that name none (the course being edited, or the one
// chosen). `texts` give the label of a class whose title is only its course's name.
TimetablePlan planTimetable(const Timetable& timetable, const std::vector<Course>& courses,
                            const std::vector<ClassMeeting>& existing,
                            std::optional<std::int64_t> fallbackCourseId, const Catalogue& texts);

// The class meetings to add: those with a course, not already there, and not added twice.
std::vector<ClassMeeting> meetingsToAdd(const std::vector<PlannedClass>& classes);

// The course whose name the title holds, without regard to case or accents; the longest name wins
// ("Chemistry II" over "Chemistry").
std::optional<std::int64_t> courseNamedIn(std::string_view title, const std::vector<Course>& courses);

}  // namespace orvane
