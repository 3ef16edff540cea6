#include "screens/settings/setting_change.h"

#include <QPointer>
#include <QWidget>
#include <exception>

#include "i18n/localized_error.h"
#include "ui/app_scope.h"
#include "ui/message_bar.h"

namespace orvane::screens {

void changeSetting(AppScope& scope, QWidget* context, const std::function<void()>& change) {
  const QPointer<QWidget> asker(context);
  try {
    change();
  } catch (const std::exception& error) {
    if (!asker) return;
    ui::showAppSnackBar(asker,
                        scope.text("Could not save: ", "No se pudo guardar: ") +
                            QString::fromStdString(localizedError(error, scope.state().languageCode())));
  }
}

}  // namespace orvane::screens
