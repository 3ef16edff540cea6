/*
 * Runs a change to a setting at once and turns an exception from it into a message, so callers
 * need no try block of their own.
 */
#include "screens/settings/setting_change.h"

#include <QPointer>
#include <QWidget>
#include <exception>

#include "i18n/localized_error.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"

namespace orvane::screens {

void changeSetting(AppScope& scope, QWidget* context, const std::function<void()>& change) {
  const QPointer<QWidget> asker(context);
  try {
    change();
  } catch (const std::exception& error) {
    // No message is shown if `context` was null or was destroyed while the change ran.
    if (!asker) return;
    scope.services().showMessage(scope.i18n("Could not save: ") +
                                 QString::fromStdString(localizedError(error, scope.texts())));
  }
}

}  // namespace orvane::screens
