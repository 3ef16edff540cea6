#pragma once
// Whether the time planned before an exam, and the topics it reaches, are enough: the outlook of
// each exam ahead, from the course's weekly study hours, its sessions and its topics' review boxes.

#include <cstdint>
#include <string_view>
#include <vector>

#include "models/calendar.h"
#include "models/course.h"
#include "models/exam.h"
#include "models/study_session.h"
#include "models/topic.h"

namespace orvane {

enum class ExamOutlookKind { onTrack, tight, atRisk };

// "onTrack", "tight" or "atRisk".
std::string_view nameOf(ExamOutlookKind kind);

struct ExamOutlook {
  std::int64_t examId = 0;
  std::int64_t courseId = 0;
  CalendarDay examDay;
  ExamOutlookKind outlook = ExamOutlookKind::onTrack;
  std::int64_t plannedMinutes = 0;
  std::int64_t neededMinutes = 0;
  std::int64_t topicsCovered = 0;
  std::int64_t topicsTotal = 0;
};

// The weekly study hours spread over the `days` before the exam, to the nearest minute.
std::int64_t neededStudyMinutes(double weeklyStudyHours, std::int64_t days);

// On track when at least 90 % of the needed time is planned and 80 % of the topics are covered; at
// risk below 60 % of the time or half the topics; tight in between. Nothing needed counts as all of
// it planned, and a course without topics as all of them covered.
ExamOutlookKind outlookOf(std::int64_t plannedMinutes, std::int64_t neededMinutes, std::int64_t topicsCovered,
                          std::int64_t topicsTotal);

// The outlook of every exam dated today or later whose course exists, in the order of `exams`.
// `sessions` must be in date order (the state's order); they are read once, whatever the number of
// exams. Planned and done sessions from today to the day before the exam count as time; a topic is
// covered when it sits in box 3 or 4, or a planned session in that span has it as its topic.
std::vector<ExamOutlook> examOutlooks(const std::vector<Exam>& exams, const std::vector<Course>& courses,
                                      const std::vector<Topic>& topics,
                                      const std::vector<StudySession>& sessions, CalendarDay today);

}  // namespace orvane
