/*
 * Carries out the user's actions on a session: each function calls the app state, then reports the
 * change, or the failure if the state throws. The widget that asked is watched through a QPointer
 * from the start, because it may be destroyed before a failure is to be told. Only marking as done
 * opens a dialog first, so it alone has an answer to wait for.
 */
#include "ui/cards/session_actions.h"

#include <QPointer>
#include <QWidget>
#include <exception>

#include "i18n/app_localizations.h"
#include "i18n/localized_error.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/cards/recall_dialog.h"

namespace orvane::ui {

namespace {

// `asker` serves only as a sign of life: once it is gone, the failure is dropped without a
// message.
void reportFailure(AppScope& scope, const QPointer<QWidget>& asker, const QString& prefix,
                   const std::exception& error) {
  if (asker)
    scope.services().showMessage(prefix + QString::fromStdString(localizedError(error, scope.texts())));
}

}  // namespace

bool markSessionDone(AppScope& scope, QWidget* context, const StudySession& session,
                     std::optional<std::int64_t> focusedMinutes) {
  const QPointer<QWidget> asker(context);
  // The id is copied before the dialog opens, because its event loop can change or destroy the
  // owner of `session`, such as a card passing its own member. After the dialog only `id` is used,
  // and a vanished asker ends the action unsaved.
  const std::int64_t id = session.id;
  const std::optional<int> rating = askRecallRating(scope, context);
  if (!rating || !asker) return false;
  try {
    scope.state().markDone(id, *rating, focusedMinutes);
  } catch (const std::exception& error) {
    reportFailure(scope, asker, scope.i18n("Could not save: "), error);
    return true;
  }
  scope.services().reportChange(scope.i18n("Session marked done"));
  return true;
}

void skipSession(AppScope& scope, QWidget* context, const StudySession& session) {
  const QPointer<QWidget> asker(context);
  try {
    scope.state().markSkipped(session.id);
  } catch (const std::exception& error) {
    reportFailure(scope, asker, scope.i18n("Could not skip: "), error);
    return;
  }
  scope.services().reportChange(scope.i18n("Session skipped"));
}

void reopenSession(AppScope& scope, QWidget* context, const StudySession& session) {
  const QPointer<QWidget> asker(context);
  try {
    // The result picks the message: backToPlanned gets true when the topic was kept as it is.
    const ReopenResult result = scope.state().reopenSession(session.id);
    scope.services().reportChange(
        QString::fromStdString(backToPlanned(scope.texts(), result == ReopenResult::topicKeptAsItIs)));
  } catch (const std::exception& error) {
    reportFailure(scope, asker, scope.i18n("Could not save: "), error);
  }
}

void releaseSession(AppScope& scope, QWidget* context, const StudySession& session) {
  const QPointer<QWidget> asker(context);
  try {
    scope.state().releaseSession(session.id);
  } catch (const std::exception& error) {
    reportFailure(scope, asker, scope.i18n("Could not save: "), error);
    return;
  }
  scope.services().reportChange(
      scope.i18n("The planner places this session again when you generate the plan"));
}

}  // namespace orvane::ui
