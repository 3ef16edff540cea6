// Planning and working through the plan: generating it, marking sessions done or skipped, moving them.

#include "engine/scheduler.h"
#include "engine/spaced_repetition.h"
#include "models/errors.h"
#include "state/app_state.h"
#include "storage/app_database.h"

namespace orvane {
namespace {

using namespace list_edits;

constexpr std::int64_t kMinutesPerDay = 1440;

}  // namespace

const StudySession& AppState::sessionById(std::int64_t id) const {
  const auto it =
      std::find_if(sessions_->begin(), sessions_->end(), [id](const StudySession& s) { return s.id == id; });
  if (it == sessions_->end()) throw StateError("No element");
  return *it;
}

std::int64_t AppState::generatePlan() {
  const LocalDateTime current = now();
  const CalendarDay day = dateOnly(current);
  const PlanInput input{*courses_, *exams_, *topics_,   availability_,
                        settings_, day,     *sessions_, minuteOfDay(current)};
  const std::vector<StudySession> planned = orvane::generatePlan(input);
  takeRestorePoint(RestorePointReason::generatePlan);
  const RecordLists before = recordLists();

  const std::vector<StudySession> stored = database_.replacePlannedSessionsFrom(day, planned);

  // History stays: done and skipped sessions, what was planned before today, and what the student placed.
  std::vector<StudySession> sessions = without(sessions_, [day](const StudySession& s) {
    return s.status == SessionStatus::planned && s.date >= day && !keptByPlanning(s, day);
  });
  sessions.insert(sessions.end(), stored.begin(), stored.end());
  sessions_ = share(sorted(std::move(sessions), byDateThenStart));
  remember(ChangeKind::planGenerated, before);
  syncReminders();
  notifyListeners();
  return static_cast<std::int64_t>(stored.size());
}

void AppState::markDone(std::int64_t sessionId, std::int64_t selfAssessment,
                        std::optional<std::int64_t> focusedMinutes) {
  if (selfAssessment < 1 || selfAssessment > 5)
    throw RangeError("selfAssessment", "Invalid value", 1, 5, selfAssessment);
  const StudySession session = sessionById(sessionId);
  if (session.status == SessionStatus::done) return;
  if (session.status != SessionStatus::planned) throw StateError("Only planned sessions can be completed");
  const std::int64_t longest = kMinutesPerDay - session.startMinute;
  if (focusedMinutes && (*focusedMinutes < 1 || *focusedMinutes > longest))
    throw RangeError("focusedMinutes", "The session must fit inside the day", 1, longest, *focusedMinutes);

  const RecordLists before = recordLists();
  StudySession done = session.withStatus(SessionStatus::done)
                          .withSelfAssessment(selfAssessment)
                          .withDurationMinutes(focusedMinutes.value_or(session.durationMinutes));
  const auto topic = std::find_if(topics_->begin(), topics_->end(), [&](const Topic& t) {
    return session.topicId && t.id == *session.topicId;
  });
  std::optional<Topic> reviewed;
  if (topic != topics_->end()) {
    reviewed = topic->withBox(nextBox(topic->box, selfAssessment)).withLastReviewedAt(today());
    done = done.withTopicReview(
        TopicReviewChange{topic->box, topic->lastReviewedAt, reviewed->box, *reviewed->lastReviewedAt});
  }
  database_.updateSession(done);
  sessions_ = share(replacedById(sessions_, done));
  if (reviewed) {
    database_.updateTopic(*reviewed);
    topics_ = share(replacedById(topics_, *reviewed));
  }
  remember(ChangeKind::markedDone, before);
  syncReminders();
  notifyListeners();
}

void AppState::markSkipped(std::int64_t sessionId) {
  const StudySession session = sessionById(sessionId);
  if (session.status == SessionStatus::skipped) return;
  if (session.status != SessionStatus::planned) throw StateError("Only planned sessions can be skipped");
  const RecordLists before = recordLists();
  const StudySession skipped = session.withStatus(SessionStatus::skipped);
  database_.updateSession(skipped);
  sessions_ = share(replacedById(sessions_, skipped));
  remember(ChangeKind::skipped, before);
  syncReminders();
  notifyListeners();
}

void AppState::moveSession(std::int64_t sessionId, LocalDateTime day, std::int64_t startMinute) {
  const StudySession session = sessionById(sessionId);
  if (session.status != SessionStatus::planned) throw StateError("Only planned sessions can be moved");
  const std::int64_t latestStart = kMinutesPerDay - session.durationMinutes;
  if (startMinute < 0 || startMinute > latestStart)
    throw RangeError("startMinute", "The session must fit inside the day", 0, latestStart, startMinute);
  const CalendarDay date = dateOnly(day);
  if (date == session.date && startMinute == session.startMinute) return;

  const StudySession moved = session.withDate(date).withStartMinute(startMinute).withPlacedByHand(true);
  const RecordLists before = recordLists();
  database_.updateSession(moved);
  sessions_ = share(sorted(replacedById(sessions_, moved), byDateThenStart));
  remember(ChangeKind::moved, before);
  syncReminders();
  notifyListeners();
}

}  // namespace orvane
