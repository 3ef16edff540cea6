// Taking back what working through the plan did to a session: reopening it, and releasing it to the
// planner.

#include "models/errors.h"
#include "state/app_state.h"
#include "storage/app_database.h"

namespace orvane {
namespace {

using namespace list_edits;

// The topic as it was before the rating, when the rating is still what the topic last went through.
std::optional<Topic> topicBeforeRating(const StudySession& session, const RecordList<Topic>& topics) {
  if (!session.topicReview || !session.topicId) return std::nullopt;
  const TopicReviewChange& review = *session.topicReview;
  for (const Topic& topic : *topics) {
    if (topic.id != *session.topicId) continue;
    if (topic.box != review.boxAfter || topic.lastReviewedAt != review.reviewedAfter) return std::nullopt;
    Topic before = topic.withBox(review.boxBefore);
    before.lastReviewedAt = review.reviewedBefore;
    return before;
  }
  return std::nullopt;
}

bool namesStoredTopic(const StudySession& session, const RecordList<Topic>& topics) {
  return session.topicId && std::any_of(topics->begin(), topics->end(),
                                        [&](const Topic& topic) { return topic.id == *session.topicId; });
}

}  // namespace

ReopenResult AppState::reopenSession(std::int64_t sessionId) {
  const StudySession session = sessionById(sessionId);
  if (session.status == SessionStatus::planned)
    throw StateError("Only done or skipped sessions can be reopened");
  const RecordLists before = recordLists();
  const StudySession reopened = session.withStatus(SessionStatus::planned)
                                    .withSelfAssessment(std::nullopt)
                                    .withTopicReview(std::nullopt);
  const std::optional<Topic> topic =
      session.status == SessionStatus::done ? topicBeforeRating(session, topics_) : std::nullopt;
  database_.updateSession(reopened);
  sessions_ = share(replacedById(sessions_, reopened));
  if (topic) {
    database_.updateTopic(*topic);
    topics_ = share(replacedById(topics_, *topic));
  }
  remember(ChangeKind::reopened, before);
  syncReminders();
  notifyListeners();
  const bool topicKept =
      session.status == SessionStatus::done && !topic && namesStoredTopic(session, topics_);
  return topicKept ? ReopenResult::topicKeptAsItIs : ReopenResult::reopened;
}

void AppState::releaseSession(std::int64_t sessionId) {
  const StudySession session = sessionById(sessionId);
  if (session.status != SessionStatus::planned)
    throw StateError("Only planned sessions can be left to the planner");
  if (!session.placedByHand) throw StateError("The session was not placed by hand");
  const RecordLists before = recordLists();
  // Handed to the planner, an added session is the planner's too: the next plan may replace it.
  const StudySession released = session.withPlacedByHand(false).withAddedByHand(false);
  database_.updateSession(released);
  sessions_ = share(replacedById(sessions_, released));
  remember(ChangeKind::released, before);
  notifyListeners();
}

}  // namespace orvane
