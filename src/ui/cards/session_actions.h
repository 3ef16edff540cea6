#pragma once
// What the session cards, the dashboard and the focus timer do to a session. Neither throws: a
// refusal is told in the message bar of `context`'s window while `context` still exists.

#include <cstdint>
#include <optional>

class QWidget;

namespace orvane {
class AppScope;
struct StudySession;
}  // namespace orvane

namespace orvane::ui {

// Asks for the recall rating, then marks the session done with it (and with `focusedMinutes` as its
// length, when given); a dismissed question changes nothing. True when a rating was chosen, saved or
// refused.
bool markSessionDone(AppScope& scope, QWidget* context, const StudySession& session,
                     std::optional<std::int64_t> focusedMinutes = std::nullopt);

// Marks the session skipped.
void skipSession(AppScope& scope, QWidget* context, const StudySession& session);

// Puts a done or skipped session back to planned, saying whether its topic came back too.
void reopenSession(AppScope& scope, QWidget* context, const StudySession& session);

// Lets the planner place a session placed by hand again.
void releaseSession(AppScope& scope, QWidget* context, const StudySession& session);

}  // namespace orvane::ui
