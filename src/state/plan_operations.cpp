// Planning and working through the plan: generating it, marking sessions done or skipped, and placing
// them by hand: moved, added, resized and removed.

#include "engine/scheduler.h"
#include "engine/spaced_repetition.h"
#include "engine/topic_choice.h"
#include "models/calendar.h"
#include "models/errors.h"
#include "state/app_state.h"
#include "storage/app_database.h"

namespace orvane {
namespace {

using namespace list_edits;

constexpr std::int64_t kShortestByHand = 15;
constexpr std::int64_t kLongestByHand = 240;
// Applies to addSession only: resizeSession takes any length from 15 to 240, such as 47.
constexpr std::int64_t kAddedLengthStep = 5;

void checkLengthByHand(std::int64_t length) {
  if (length < kShortestByHand || length > kLongestByHand)
    throw RangeError("durationMinutes", "A session lasts 15 to 240 minutes", kShortestByHand, kLongestByHand,
                     length);
}

// A session may end exactly at midnight: one of 60 minutes can start at 1380 at the latest. The
// length must be checked first, since the limit is worked out from it.
void checkStartFits(std::int64_t start, std::int64_t length) {
  const std::int64_t latestStart = kMinutesPerDay - length;
  if (start < 0 || start > latestStart)
    throw RangeError("startMinute", "The session must fit inside the day", 0, latestStart, start);
}

// The predicate names what to drop, so it is the reverse of what is kept. The result is a copy in
// the order of the full list.
std::vector<Topic> topicsOf(const RecordList<Topic>& topics, std::int64_t courseId) {
  return without(topics, [courseId](const Topic& t) { return t.courseId != courseId; });
}

}  // namespace

// The reference points into the list that sessions_ holds now. The operations below copy the
// session, because they later swap in a new list.
const StudySession& AppState::sessionById(std::int64_t id) const {
  const auto it =
      std::find_if(sessions_->begin(), sessions_->end(), [id](const StudySession& s) { return s.id == id; });
  if (it == sessions_->end()) throw RecordNotFoundError(RecordKind::session, id);
  return *it;
}

std::int64_t AppState::generatePlan() {
  // The clock is read once, so the day and the minute given to the planner belong together even
  // when midnight passes during the call.
  const LocalDateTime current = now();
  const CalendarDay day = dateOnly(current);
  const PlanInput input{*courses_, *exams_, *topics_,   availability_,
                        settings_, day,     *sessions_, minuteOfDay(current)};
  // Qualified, because the plain name would find this member function instead of the planner's
  // free function.
  const std::vector<StudySession> planned = orvane::generatePlan(input);
  // Taken before any list is swapped, so that remember gets the lists as they stood before the
  // change. The other operations do the same.
  const RecordLists before = recordLists();
  std::vector<StudySession> stored;
  // The lists change only after this write returns. If it raises, sessions_ and the history stay
  // as they were.
  guardedWrite(RestorePointReason::generatePlan,
               [&] { stored = database_.replacePlannedSessionsFrom(day, planned); });

  // History stays: done and skipped sessions, what was planned before today, and what the student placed.
  std::vector<StudySession> sessions = without(sessions_, [day](const StudySession& s) {
    return s.status == SessionStatus::planned && s.date >= day && !keptByPlanning(s, day);
  });
  sessions.insert(sessions.end(), stored.begin(), stored.end());
  // The stored sessions were appended at the end, so the list is sorted again. Readers count on
  // date order: comingDays, for one, does a binary search in it.
  sessions_ = share(sorted(std::move(sessions), byDateThenStart));
  remember(ChangeKind::planGenerated, before);
  syncReminders();
  // Listeners are told last, when the lists and the history already hold the change.
  notifyListeners();
  // Counts only the newly stored sessions, not those that were kept.
  return static_cast<std::int64_t>(stored.size());
}

// Completes a planned session and, if its topic still exists, moves that topic to its next box.
// Marking a done session again changes nothing, but the rating is checked before that; a skipped
// session raises StateError.
void AppState::markDone(std::int64_t sessionId, std::int64_t selfAssessment,
                        std::optional<std::int64_t> focusedMinutes) {
  requireRating(selfAssessment);
  const StudySession session = sessionById(sessionId);
  if (session.status == SessionStatus::done) return;
  if (session.status != SessionStatus::planned) throw StateError("Only planned sessions can be completed");
  // The time really spent is bound only by midnight, not by the 15 to 240 minutes for lengths set
  // by hand: a session starting at 1380 accepts 1 to 60.
  const std::int64_t longest = kMinutesPerDay - session.startMinute;
  if (focusedMinutes && (*focusedMinutes < 1 || *focusedMinutes > longest))
    throw RangeError("focusedMinutes", "The session must fit inside the day", 1, longest, *focusedMinutes);

  const RecordLists before = recordLists();
  StudySession done = session.withStatus(SessionStatus::done)
                          .withSelfAssessment(selfAssessment)
                          .withDurationMinutes(focusedMinutes.value_or(session.durationMinutes));
  // The search finds nothing when the session has no topic or the topic is gone. Then reviewed
  // stays empty and only the session is updated.
  const auto topic = std::find_if(topics_->begin(), topics_->end(), [&](const Topic& t) {
    return session.topicId && t.id == *session.topicId;
  });
  std::optional<Topic> reviewed;
  if (topic != topics_->end()) {
    reviewed = topic->withBox(nextBox(topic->box, selfAssessment)).withLastReviewedAt(today());
    // The session records the topic's box and review date from both before and after, so the old
    // values are still known once the topic is overwritten.
    done = done.withTopicReview(
        TopicReviewChange{topic->box, topic->lastReviewedAt, reviewed->box, *reviewed->lastReviewedAt});
  }
  // The rating and the box it moves the topic to are stored together or not at all.
  database_.inOneTransaction([&] {
    database_.updateSession(done);
    if (reviewed) database_.updateTopic(*reviewed);
  });
  // No sorting is needed: the status, rating and length play no part in byDateThenStart.
  sessions_ = share(replacedById(sessions_, done));
  if (reviewed) topics_ = share(replacedById(topics_, *reviewed));
  remember(ChangeKind::markedDone, before);
  syncReminders();
  notifyListeners();
}

// Leaves the topic and its box alone, unlike markDone. Skipping a skipped session does nothing,
// while a done one raises StateError.
void AppState::markSkipped(std::int64_t sessionId) {
  const StudySession session = sessionById(sessionId);
  if (session.status == SessionStatus::skipped) return;
  if (session.status != SessionStatus::planned) throw StateError("Only planned sessions can be skipped");
  const RecordLists before = recordLists();
  const StudySession skipped = session.withStatus(SessionStatus::skipped);
  // The database goes first in each operation here: if it raises, the lists and the history are
  // untouched.
  database_.updateSession(skipped);
  sessions_ = share(replacedById(sessions_, skipped));
  remember(ChangeKind::skipped, before);
  syncReminders();
  notifyListeners();
}

void AppState::moveSession(std::int64_t sessionId, LocalDateTime day, std::int64_t startMinute) {
  const StudySession session = sessionById(sessionId);
  if (session.status != SessionStatus::planned) throw StateError("Only planned sessions can be moved");
  requireFitsTheDay(startMinute, session.durationMinutes);
  const CalendarDay date = dateOnly(day);
  // A move to the same place returns early, so the session is not marked as placed by hand and no
  // history step is made.
  if (date == session.date && startMinute == session.startMinute) return;

  const StudySession moved = session.withDate(date).withStartMinute(startMinute).withPlacedByHand(true);
  const RecordLists before = recordLists();
  database_.updateSession(moved);
  // The date or start has changed, so replacing the session where it was could break the order.
  sessions_ = share(sorted(replacedById(sessions_, moved), byDateThenStart));
  remember(ChangeKind::moved, before);
  syncReminders();
  notifyListeners();
}

std::optional<std::int64_t> AppState::topicToStudy(std::int64_t courseId, LocalDateTime day) const {
  const std::vector<Topic> topics = topicsOf(topics_, courseId);
  // The pick is a position in the filtered copy, not in topics_, so it is turned into an id before
  // it is returned.
  const std::optional<std::size_t> pick = pickTopic(topics, dateOnly(day));
  return pick ? std::optional(topics[*pick].id) : std::nullopt;
}

// Everything is checked before the first write, so a refused session leaves no trace. A length of
// 10 fails the range, 22 fails the steps of 5, and 25 passes both.
StudySession AppState::addSession(std::int64_t courseId, LocalDateTime day, std::int64_t startMinute,
                                  std::int64_t durationMinutes, std::optional<std::int64_t> topicId) {
  checkLengthByHand(durationMinutes);
  if (durationMinutes % kAddedLengthStep != 0)
    throw ArgumentError("durationMinutes", "The length goes in steps of 5 minutes", durationMinutes);
  checkStartFits(startMinute, durationMinutes);
  if (!courseById(courseId)) throw ArgumentError("courseId", "No course has this id", courseId);
  const std::vector<Topic> topics = topicsOf(topics_, courseId);
  // Only this course's topics are searched, so a topic of another course is refused even though it
  // exists.
  if (topicId && std::none_of(topics.begin(), topics.end(), [&](const Topic& t) { return t.id == *topicId; }))
    throw ArgumentError("topicId", "The course has no topic with this id", *topicId);

  StudySession session;
  session.courseId = courseId;
  session.topicId = topicId;
  session.date = dateOnly(day);
  session.startMinute = startMinute;
  session.durationMinutes = durationMinutes;
  session.placedByHand = true;
  // This mark is what removeSession asks for. Moving or resizing a session sets only placedByHand,
  // so it does not make a planner's session removable.
  session.addedByHand = true;
  const RecordLists before = recordLists();
  // The session as the database returns it goes into the list and back to the caller, not the one
  // built above, which was given no id.
  const StudySession stored = database_.insertSessions({session}).front();
  sessions_ = share(sorted(appended(sessions_, stored), byDateThenStart));
  remember(ChangeKind::sessionAdded, before);
  syncReminders();
  notifyListeners();
  return stored;
}

void AppState::resizeSession(std::int64_t sessionId, std::int64_t durationMinutes) {
  const StudySession session = sessionById(sessionId);
  if (session.status != SessionStatus::planned) throw StateError("Only planned sessions can be resized");
  checkLengthByHand(durationMinutes);
  // The start stays fixed, so the room left until midnight can be tighter than 240 minutes: a
  // session starting at 1400 can last 40 at most.
  const std::int64_t longest = kMinutesPerDay - session.startMinute;
  if (durationMinutes > longest)
    throw RangeError("durationMinutes", "The session must end by midnight", kShortestByHand, longest,
                     durationMinutes);
  // An unchanged length makes no history step and does not mark the session as placed by hand.
  if (durationMinutes == session.durationMinutes) return;

  const StudySession resized = session.withDurationMinutes(durationMinutes).withPlacedByHand(true);
  const RecordLists before = recordLists();
  database_.updateSession(resized);
  // The start is the same, so the session keeps its place in the order.
  sessions_ = share(replacedById(sessions_, resized));
  remember(ChangeKind::resized, before);
  syncReminders();
  notifyListeners();
}

// Takes out only planned sessions that were added by hand; a planned one from the planner can be
// skipped instead.
void AppState::removeSession(std::int64_t sessionId) {
  const StudySession session = sessionById(sessionId);
  if (session.status != SessionStatus::planned) throw StateError("Only planned sessions can be removed");
  if (!session.addedByHand) throw StateError("Only sessions added by hand can be removed");
  const RecordLists before = recordLists();
  database_.deleteSession(sessionId);
  sessions_ = share(without(sessions_, [sessionId](const StudySession& s) { return s.id == sessionId; }));
  remember(ChangeKind::sessionRemoved, before);
  syncReminders();
  notifyListeners();
}

}  // namespace orvane
