/*
 * Takes export, import and deletion of the whole data set from the first question to the reported
 * outcome. Each function asks first and returns without a message if the user cancels, then works
 * inside a try block and turns an exception into a message. The asking widget may be destroyed
 * while a dialog is open, so a QPointer watches it and is checked again after each dialog.
 */
#include "screens/settings/backup_actions.h"

#include <QPointer>
#include <QWidget>
#include <exception>

#include "backup/backup_codec.h"
#include "backup/text_files.h"
#include "i18n/app_localizations.h"
#include "i18n/localized_error.h"
#include "models/errors.h"
#include "screens/settings/settings_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/confirm_dialog.h"
#include "ui/file_dialogs.h"

namespace orvane::screens {
namespace {

ui::FileType backupType(AppScope& scope) {
  return {scope.i18n("Orvane Study backup"), QStringLiteral("json")};
}

QString errorText(AppScope& scope, const std::exception& error) {
  return QString::fromStdString(localizedError(error, scope.texts()));
}

// The QPointer turns null when the widget is destroyed. Only the message is dropped then; the work
// it speaks of has already succeeded or failed.
void tell(AppScope& scope, const QPointer<QWidget>& context, const QString& message) {
  if (context) scope.services().showMessage(message);
}

// Used after an import or a deletion has changed the stored data; exports and failures go through
// tell.
void tellChange(AppScope& scope, const QPointer<QWidget>& context, const QString& message) {
  if (context) scope.services().reportChange(message);
}

}  // namespace

void exportBackupWithFeedback(AppScope& scope, QWidget* context) {
  const QPointer<QWidget> asker(context);
  // Taken once, before the dialog, so that the proposed file name and the time written into the
  // backup agree however long the dialog stays open.
  const LocalDateTime moment = scope.state().now();
  const QString proposed = QString::fromStdString(backupFileName(moment));
  const QString title = scope.i18n("Export backup");
  const std::optional<QString> path = ui::chooseSaveFile(context, title, proposed, backupType(scope));
  if (!path || !asker) return;
  try {
    writeTextFile(ui::toFilePath(*path), encodeBackup(scope.state().exportBackup(), moment));
  } catch (const std::exception& error) {
    tell(scope, asker, scope.i18n("Could not export backup: ") + errorText(scope, error));
    return;
  }
  tell(scope, asker, scope.i18n("Backup exported successfully."));
}

void importBackupWithFeedback(AppScope& scope, QWidget* context) {
  const QPointer<QWidget> asker(context);
  const QString title = scope.i18n("Import backup");
  const std::optional<QString> path = ui::chooseOpenFile(context, title, backupType(scope));
  if (!path || !asker) return;
  try {
    // The file is read before the question is asked: an unreadable one is refused without a
    // confirmation, and the question can state how many courses and sessions would come in.
    // Nothing stored changes until restoreBackup.
    const BackupData data = readBackupFile(ui::toFilePath(*path));
    if (!asker) return;
    const std::string question =
        thisWillReplaceAllCurrentDataOn(scope.texts(), static_cast<std::int64_t>(data.courses.size()),
                                        static_cast<std::int64_t>(data.sessions.size()));
    const bool confirmed =
        ui::confirmDestructive(scope, context, scope.i18n("Import this backup?"),
                               QString::fromStdString(question), scope.i18n("Replace current data"));
    if (!confirmed || !asker) return;
    scope.state().restoreBackup(data);
  } catch (const FormatException&) {
    tell(scope, asker,
         scope.i18n("This file is not a valid Orvane Study backup. Choose a JSON backup exported by Orvane "
                    "Study."));
    return;
  } catch (const SettingsNotRestoredError& error) {
    // The data did change: saying "could not import" would be wrong.
    tell(scope, asker, errorText(scope, error));
    return;
  } catch (const std::exception& error) {
    // This handler has to stay last. SettingsNotRestoredError is a std::exception too, so an
    // earlier general handler would catch it and report a failed import although the data was
    // replaced.
    tell(scope, asker, scope.i18n("Could not import backup: ") + errorText(scope, error));
    return;
  }
  tellChange(scope, asker, scope.i18n("Backup imported successfully."));
}

void deleteAllDataWithFeedback(AppScope& scope, QWidget* context) {
  const QPointer<QWidget> asker(context);
  const bool confirmed = ui::confirmDestructive(
      scope, context, scope.i18n("Delete ALL data?"),
      scope.i18n("Every course, exam, topic and session will be removed from this device."),
      scope.i18n("Delete everything"));
  // If the widget vanished while the question was open, nothing is deleted, even after a yes.
  if (!confirmed || !asker) return;
  try {
    scope.state().deleteAllData();
  } catch (const std::exception& error) {
    tell(scope, asker, scope.i18n("Could not delete: ") + errorText(scope, error));
    return;
  }
  tellChange(scope, asker, scope.i18n("All data deleted."));
}

}  // namespace orvane::screens
