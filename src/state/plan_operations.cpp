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
  if (it == sessions_->end()) throw RecordNotFoundError(RecordKind::session, id);
  return *it;
}

std::int64_t AppState::generatePlan() {
  const LocalDateTime current = now();
  const CalendarDay day = dateOnly(current);
  const PlanInput input{*courses_, *exams_, *topics_,   availability_,
                        settings_, day,     *sessions_, minuteOfDay(current)};
  const std::vector<StudySession> planned = orvane::generatePlan(input);
  std::vector<StudySession> stored;
  guardedWrite(RestorePointReason::generatePlan,
               [&] { stored = database_.replacePlannedSessionsFrom(day, planned); });

  // History stays: done and skipped sessions, and what was planned before today.
  std::vector<StudySession> sessions = without(sessions_, [day](const StudySession& s) {
    return s.status == SessionStatus::planned && s.date >= day;
  });
  sessions.insert(sessions.end(), stored.begin(), stored.end());
  sessions_ = share(sorted(std::move(sessions), byDateThenStart));
  syncReminders();
  notifyListeners();
  return static_cast<std::int64_t>(stored.size());
}

void AppState::markDone(std::int64_t sessionId, std::int64_t selfAssessment,
                        std::optional<std::int64_t> focusedMinutes) {
  requireRating(selfAssessment);
  const StudySession session = sessionById(sessionId);
  if (session.status == SessionStatus::done) return;
  if (session.status != SessionStatus::planned) throw StateError("Only planned sessions can be completed");
  const std::int64_t longest = kMinutesPerDay - session.startMinute;
  if (focusedMinutes && (*focusedMinutes < 1 || *focusedMinutes > longest))
    throw RangeError("focusedMinutes", "The session must fit inside the day", 1, longest, *focusedMinutes);

  const StudySession done = session.withStatus(SessionStatus::done)
                                .withSelfAssessment(selfAssessment)
                                .withDurationMinutes(focusedMinutes.value_or(session.durationMinutes));
  const auto topic = std::find_if(topics_->begin(), topics_->end(), [&](const Topic& t) {
    return session.topicId && t.id == *session.topicId;
  });
  std::optional<Topic> reviewed;
  if (topic != topics_->end())
    reviewed = topic->withBox(nextBox(topic->box, selfAssessment)).withLastReviewedAt(today());
  // The rating and the box it moves the topic to are stored together or not at all.
  database_.inOneTransaction([&] {
    database_.updateSession(done);
    if (reviewed) database_.updateTopic(*reviewed);
  });
  sessions_ = share(replacedById(sessions_, done));
  if (reviewed) topics_ = share(replacedById(topics_, *reviewed));
  syncReminders();
  notifyListeners();
}

void AppState::markSkipped(std::int64_t sessionId) {
  const StudySession session = sessionById(sessionId);
  if (session.status == SessionStatus::skipped) return;
  if (session.status != SessionStatus::planned) throw StateError("Only planned sessions can be skipped");
  const StudySession skipped = session.withStatus(SessionStatus::skipped);
  database_.updateSession(skipped);
  sessions_ = share(replacedById(sessions_, skipped));
  syncReminders();
  notifyListeners();
}

void AppState::moveSession(std::int64_t sessionId, LocalDateTime day, std::int64_t startMinute) {
  const StudySession session = sessionById(sessionId);
  if (session.status != SessionStatus::planned) throw StateError("Only planned sessions can be moved");
  requireFitsTheDay(startMinute, session.durationMinutes);
  const CalendarDay date = dateOnly(day);
  if (date == session.date && startMinute == session.startMinute) return;

  const StudySession moved = session.withDate(date).withStartMinute(startMinute);
  database_.updateSession(moved);
  sessions_ = share(sorted(replacedById(sessions_, moved), byDateThenStart));
  syncReminders();
  notifyListeners();
}

}  // namespace orvane
