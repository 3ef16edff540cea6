#pragma once
// What the session cards, the dashboard and the focus timer do to a session. Neither throws: a
// refusal is told in the message bar of `context`'s window while `context` still exists.

class QWidget;

namespace orvane {
class AppScope;
struct StudySession;
}  // namespace orvane

namespace orvane::ui {

// Asks for the recall rating, then marks the session done with it; a dismissed question changes nothing.
void markSessionDone(AppScope& scope, QWidget* context, const StudySession& session);

// Marks the session skipped.
void skipSession(AppScope& scope, QWidget* context, const StudySession& session);

}  // namespace orvane::ui
