/*
 * Passes what widgets ask for to the main window's services; messages and pages that find no
 * window are logged instead. Undo and redo share stepHistory(), which steps the state's history
 * and reports the result as a message. The message of reportChange() carries a callback that leads
 * back into undo().
 */
#include "ui/app_services.h"

#include <QWidget>
#include <utility>

#include "i18n/localized_error.h"
#include "models/diagnostics.h"
#include "state/app_state.h"
#include "state/history_texts.h"
#include "ui/app_scope.h"
#include "ui/window_services.h"

namespace orvane {

AppServices::AppServices(AppScope& scope, std::filesystem::path dataDirectory)
    : scope_(scope), dataDirectory_(std::move(dataDirectory)) {}

void AppServices::showMessage(const QString& message) const {
  if (windowServices_)
    windowServices_->showMessage(message);
  else
    logDiagnostic(DiagnosticSource::window, "No window to show the message: " + message.toStdString());
}

void AppServices::reportChange(const QString& message) {
  if (windowServices_)
    windowServices_->showChangeMessage(message, [this] { undo(); });
  else
    logDiagnostic(DiagnosticSource::window, "No window to show the message: " + message.toStdString());
}

void AppServices::undo() {
  stepHistory(true);
}

void AppServices::redo() {
  stepHistory(false);
}

void AppServices::stepHistory(bool back) {
  // A std::exception from the step becomes a message here, so it does not pass on to the caller.
  try {
    const HistoryStep step = back ? scope_.state().undo() : scope_.state().redo();
    showMessage(QString::fromStdString(historyStepMessage(step, back, scope_.texts())));
  } catch (const std::exception& error) {
    showMessage((back ? scope_.i18n("Could not undo: ") : scope_.i18n("Could not redo: ")) +
                QString::fromStdString(localizedError(error, scope_.texts())));
  }
}

void AppServices::pushPage(QWidget* page) const {
  if (windowServices_) {
    windowServices_->pushPage(page);
    return;
  }
  logDiagnostic(DiagnosticSource::window, "No window to show the page " + page->objectName().toStdString());
  // No window takes the page, so it is deleted once control returns to the event loop; the caller
  // must not keep the pointer.
  page->deleteLater();
}

// False without a window, and nothing is logged.
bool AppServices::closePage(QWidget* page) const {
  return windowServices_ && windowServices_->closePage(page);
}

}  // namespace orvane
