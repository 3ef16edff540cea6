/*
 * Checks a study session, makes changed copies of it and converts it to and from JSON. Each
 * with-method hands copyWith a member pointer and the new value and, being const, leaves the
 * session it is called on as it was. validate() builds on the two free checks, which also work on
 * bare numbers without a session. fromJson() does not call validate(), so the ranges of a session
 * read from JSON hold only once the caller has run it.
 */
#include "models/study_session.h"

#include "models/calendar.h"
#include "models/copy_with.h"
#include "models/errors.h"
#include "models/json_fields.h"

namespace orvane {

void requireRating(std::int64_t selfAssessment) {
  if (selfAssessment < 1 || selfAssessment > 5)
    throw RangeError("selfAssessment", "Invalid value", 1, 5, selfAssessment);
}

// The latest start is the day's length less the duration: 90 minutes may start at 1350 and end
// exactly at midnight, but not start at 1351. A duration longer than the day makes that limit
// negative, so every start is refused. A duration below 1 is not caught here.
void requireFitsTheDay(std::int64_t startMinute, std::int64_t durationMinutes) {
  const std::int64_t latestStart = kMinutesPerDay - durationMinutes;
  if (startMinute < 0 || startMinute > latestStart)
    throw RangeError("startMinute", "The session must fit inside the day", 0, latestStart, startMinute);
}

void StudySession::validate() const {
  if (durationMinutes < 1 || durationMinutes > kMinutesPerDay)
    throw RangeError("durationMinutes", "Invalid value", 1, kMinutesPerDay, durationMinutes);
  // The duration has passed its own check by now, so the latest start worked out inside lies
  // between 0 and 1439.
  requireFitsTheDay(startMinute, durationMinutes);
  if (selfAssessment) requireRating(*selfAssessment);
}

StudySession StudySession::withId(std::int64_t newId) const {
  return copyWith(*this, &StudySession::id, newId);
}

StudySession StudySession::withDate(CalendarDay newDate) const {
  return copyWith(*this, &StudySession::date, newDate);
}

StudySession StudySession::withStartMinute(std::int64_t newStartMinute) const {
  return copyWith(*this, &StudySession::startMinute, newStartMinute);
}

StudySession StudySession::withDurationMinutes(std::int64_t newDurationMinutes) const {
  return copyWith(*this, &StudySession::durationMinutes, newDurationMinutes);
}

StudySession StudySession::withStatus(SessionStatus newStatus) const {
  return copyWith(*this, &StudySession::status, newStatus);
}

StudySession StudySession::withTopicId(std::optional<std::int64_t> newTopicId) const {
  return copyWith(*this, &StudySession::topicId, newTopicId);
}

StudySession StudySession::withSelfAssessment(std::optional<std::int64_t> rating) const {
  return copyWith(*this, &StudySession::selfAssessment, rating);
}

StudySession StudySession::withPlacedByHand(bool placed) const {
  return copyWith(*this, &StudySession::placedByHand, placed);
}

StudySession StudySession::withAddedByHand(bool added) const {
  return copyWith(*this, &StudySession::addedByHand, added);
}

StudySession StudySession::withTopicReview(std::optional<TopicReviewChange> review) const {
  return copyWith(*this, &StudySession::topicReview, review);
}

// topicReview is left out, so two sessions that differ only there give equal JSON and sameFields()
// takes them as the same, while operator== tells them apart.
Json StudySession::toJson() const {
  Json json{{"id", id},
            {"courseId", courseId},
            {"topicId", json::optional(topicId)},
            {"date", json::date(date)},
            {"startMinute", startMinute},
            {"durationMinutes", durationMinutes},
            {"type", nameOf(type)},
            {"status", nameOf(status)},
            {"selfAssessment", json::optional(selfAssessment)}};
  // Written only when set, so that a plan nobody touched exports exactly as before the mark existed.
  if (placedByHand) json["placedByHand"] = true;
  if (addedByHand) json["addedByHand"] = true;
  return json;
}

StudySession StudySession::fromJson(const Json& json) {
  json::requireObject(json, "session");
  StudySession session;
  session.id = json::requireId(json, "id");
  session.courseId = json::requireId(json, "courseId");
  session.topicId = json::optionalId(json, "topicId");
  session.date = json::requireDay(json, "date");
  session.startMinute = json::requireInt(json, "startMinute");
  session.durationMinutes = json::requireInt(json, "durationMinutes");
  session.type = sessionTypeByName(json::requireText(json, "type"));
  session.status = sessionStatusByName(json::requireText(json, "status"));
  session.selfAssessment = json::optionalInt(json, "selfAssessment");
  // A missing mark reads as false, which matches toJson() leaving false marks out.
  session.placedByHand = json::optionalBool(json, "placedByHand").value_or(false);
  session.addedByHand = json::optionalBool(json, "addedByHand").value_or(false);
  return session;
}

}  // namespace orvane
