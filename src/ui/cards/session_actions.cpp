#include "ui/cards/session_actions.h"

#include <QPointer>
#include <QWidget>
#include <exception>

#include "i18n/app_localizations.h"
#include "i18n/localized_error.h"
#include "ui/app_scope.h"
#include "ui/cards/recall_dialog.h"

namespace orvane::ui {

namespace {

void reportFailure(AppScope& scope, const QPointer<QWidget>& asker, const QString& prefix,
                   const std::exception& error) {
  if (asker)
    scope.showMessage(prefix + QString::fromStdString(localizedError(error, scope.state().languageCode())));
}

}  // namespace

bool markSessionDone(AppScope& scope, QWidget* context, const StudySession& session,
                     std::optional<std::int64_t> focusedMinutes) {
  const QPointer<QWidget> asker(context);
  const std::int64_t id = session.id;
  const std::optional<int> rating = askRecallRating(scope, context);
  if (!rating || !asker) return false;
  try {
    scope.state().markDone(id, *rating, focusedMinutes);
  } catch (const std::exception& error) {
    reportFailure(scope, asker, scope.text("Could not save: ", "No se pudo guardar: "), error);
    return true;
  }
  scope.reportChange(scope.text("Session marked done", "Sesión marcada como hecha"));
  return true;
}

void skipSession(AppScope& scope, QWidget* context, const StudySession& session) {
  const QPointer<QWidget> asker(context);
  try {
    scope.state().markSkipped(session.id);
  } catch (const std::exception& error) {
    reportFailure(scope, asker, scope.text("Could not skip: ", "No se pudo omitir: "), error);
    return;
  }
  scope.reportChange(scope.text("Session skipped", "Sesión omitida"));
}

void reopenSession(AppScope& scope, QWidget* context, const StudySession& session) {
  const QPointer<QWidget> asker(context);
  const AppLocalizations& texts = lookupAppLocalizations(scope.state().languageCode());
  try {
    const ReopenResult result = scope.state().reopenSession(session.id);
    std::string message(texts.backToPlanned);
    if (result == ReopenResult::topicKeptAsItIs) message += texts.topicKeepsItsLaterReview;
    scope.reportChange(QString::fromStdString(message));
  } catch (const std::exception& error) {
    reportFailure(scope, asker, scope.text("Could not save: ", "No se pudo guardar: "), error);
  }
}

void releaseSession(AppScope& scope, QWidget* context, const StudySession& session) {
  const QPointer<QWidget> asker(context);
  try {
    scope.state().releaseSession(session.id);
  } catch (const std::exception& error) {
    reportFailure(scope, asker, scope.text("Could not save: ", "No se pudo guardar: "), error);
    return;
  }
  scope.reportChange(scope.text("The planner places this session again when you generate the plan",
                                "El planificador volverá a colocar esta sesión cuando generes el plan"));
}

}  // namespace orvane::ui
