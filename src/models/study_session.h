#pragma once

#include <cstdint>
#include <optional>

#include "models/calendar.h"
#include "models/enums.h"
#include "models/json_value.h"

namespace orvane {

// What a session's rating did to its topic: reopening the session gives the review before it back
// while the topic still holds the one the rating left. Kept in the database only.
struct TopicReviewChange {
  std::int64_t boxBefore = 1;
  std::optional<LocalDateTime> reviewedBefore;
  std::int64_t boxAfter = 1;
  LocalDateTime reviewedAfter;

  bool operator==(const TopicReviewChange&) const = default;
};

// The checks an operation and a stored session share; each raises RangeError naming the field.
void requireRating(std::int64_t selfAssessment);
void requireFitsTheDay(std::int64_t startMinute, std::int64_t durationMinutes);

// One timed block of the plan.
struct StudySession {
  std::int64_t id = 0;
  std::int64_t courseId = 0;
  std::optional<std::int64_t> topicId;
  CalendarDay date;
  std::int64_t startMinute = 0;
  std::int64_t durationMinutes = 0;
  SessionType type = SessionType::study;
  SessionStatus status = SessionStatus::planned;
  std::optional<std::int64_t> selfAssessment;  // recall rating 1–5 once done
  // Put where it is by the student (moved or added by hand): planning again keeps it there.
  bool placedByHand = false;
  // Added by the student rather than planned: it can be removed, where a planned one is skipped.
  bool addedByHand = false;
  std::optional<TopicReviewChange> topicReview;  // set when done with a topic

  // Raises RangeError when the session does not fit inside its day, lasts less than a minute, or
  // carries a rating outside 1–5.
  void validate() const;

  StudySession withId(std::int64_t newId) const;
  StudySession withDate(CalendarDay newDate) const;
  StudySession withStartMinute(std::int64_t newStartMinute) const;
  StudySession withDurationMinutes(std::int64_t newDurationMinutes) const;
  StudySession withStatus(SessionStatus newStatus) const;
  StudySession withTopicId(std::optional<std::int64_t> newTopicId) const;     // nullopt clears
  StudySession withSelfAssessment(std::optional<std::int64_t> rating) const;  // nullopt clears
  StudySession withPlacedByHand(bool placed) const;
  StudySession withAddedByHand(bool added) const;
  StudySession withTopicReview(std::optional<TopicReviewChange> review) const;  // nullopt clears

  // The same values throughout, id included.
  bool operator==(const StudySession&) const = default;

  Json toJson() const;
  static StudySession fromJson(const Json& json);
};

}  // namespace orvane
