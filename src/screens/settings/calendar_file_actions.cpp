/*
 * Asks for a place with a save dialog, then either writes the calendar file there once or stores
 * the place as the setting for the live file. Both start from the same proposed name and file
 * type, and both stop without a message if the dialog is cancelled or the asking widget is gone.
 */
#include "screens/settings/calendar_file_actions.h"

#include <QPointer>
#include <QWidget>
#include <exception>

#include "calendar_files/calendar_file.h"
#include "i18n/localized_error.h"
#include "screens/settings/setting_change.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/file_dialogs.h"

namespace orvane::screens {
namespace {

ui::FileType calendarType(AppScope& scope) {
  return {scope.i18n("iCalendar file"), QStringLiteral("ics")};
}

}  // namespace

void exportCalendarWithFeedback(AppScope& scope, QWidget* context) {
  const QPointer<QWidget> asker(context);
  const QString title = scope.i18n("Export to calendar");
  const std::optional<QString> path =
      ui::chooseSaveFile(context, title, QString::fromUtf8(kLiveCalendarFileName), calendarType(scope));
  if (!path || !asker) return;
  const AppState& state = scope.state();
  try {
    // Plan and time are read after the dialog has closed, so the file holds the state at the
    // moment of writing.
    writeCalendarFile(calendarContentOf(state), state.now(), scope.services().dataDirectory(),
                      ui::toFilePath(*path));
  } catch (const std::exception& error) {
    // A widget that is gone only costs the message; the return below still ends a failed export.
    if (asker)
      scope.services().showMessage(scope.i18n("Could not export the calendar: ") +
                                   QString::fromStdString(localizedError(error, scope.texts())));
    return;
  }
  if (asker)
    scope.services().showMessage(scope.i18n("Calendar exported. Open the file with your calendar app."));
}

void chooseLiveCalendarFile(AppScope& scope, QWidget* context) {
  const QPointer<QWidget> asker(context);
  const QString title = scope.i18n("Keep the calendar file in");
  const std::optional<QString> path =
      ui::chooseSaveFile(context, title, QString::fromUtf8(kLiveCalendarFileName), calendarType(scope));
  if (!path || !asker) return;
  // One call turns the live file on and sets its path, so a cancelled dialog leaves both as they
  // were.
  changeSetting(scope, context, [&] { scope.state().setCalendarFile(true, ui::toFilePath(*path).string()); });
}

}  // namespace orvane::screens
