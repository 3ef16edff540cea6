#include "screens/settings/backup_actions.h"

#include <QFile>
#include <QPointer>
#include <QWidget>
#include <exception>

#include "backup/backup_codec.h"
#include "backup/text_files.h"
#include "i18n/app_localizations.h"
#include "i18n/localized_error.h"
#include "models/errors.h"
#include "screens/settings/settings_rules.h"
#include "ui/app_scope.h"
#include "ui/confirm_dialog.h"
#include "ui/file_dialogs.h"

namespace orvane::screens {
namespace {

ui::FileType backupType(AppScope& scope) {
  return {scope.text("Orvane Study backup", "Copia de seguridad de Orvane Study"), QStringLiteral("json")};
}

std::filesystem::path toPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString errorText(AppScope& scope, const std::exception& error) {
  return QString::fromStdString(localizedError(error, scope.state().languageCode()));
}

void tell(AppScope& scope, const QPointer<QWidget>& context, const QString& message) {
  if (context) scope.showMessage(message);
}

void tellChange(AppScope& scope, const QPointer<QWidget>& context, const QString& message) {
  if (context) scope.reportChange(message);
}

}  // namespace

void exportBackupWithFeedback(AppScope& scope, QWidget* context) {
  const QPointer<QWidget> asker(context);
  const LocalDateTime moment = scope.state().now();
  const QString proposed = QString::fromStdString(backupFileName(moment));
  const QString title = scope.text("Export backup", "Exportar copia de seguridad");
  const std::optional<QString> path = ui::chooseSaveFile(context, title, proposed, backupType(scope));
  if (!path || !asker) return;
  try {
    writeTextFile(toPath(*path), encodeBackup(scope.state().exportBackup(), moment));
  } catch (const std::exception& error) {
    tell(scope, asker,
         scope.text("Could not export backup: ", "No se pudo exportar la copia de seguridad: ") +
             errorText(scope, error));
    return;
  }
  tell(scope, asker, scope.text("Backup exported successfully.", "Copia de seguridad exportada."));
}

void importBackupWithFeedback(AppScope& scope, QWidget* context) {
  const QPointer<QWidget> asker(context);
  const QString title = scope.text("Import backup", "Importar copia de seguridad");
  const std::optional<QString> path = ui::chooseOpenFile(context, title, backupType(scope));
  if (!path || !asker) return;
  try {
    const BackupData data = readBackupFile(toPath(*path));
    if (!asker) return;
    const std::string question =
        lookupAppLocalizations(scope.state().languageCode())
            .thisWillReplaceAllCurrentDataOn(static_cast<std::int64_t>(data.courses.size()),
                                             static_cast<std::int64_t>(data.sessions.size()));
    const bool confirmed = ui::confirmDestructive(
        scope, context, scope.text("Import this backup?", "¿Importar esta copia de seguridad?"),
        QString::fromStdString(question), scope.text("Replace current data", "Sustituir los datos actuales"));
    if (!confirmed || !asker) return;
    scope.state().restoreBackup(data);
  } catch (const FormatException&) {
    tell(scope, asker,
         scope.text("This file is not a valid Orvane Study backup. Choose a JSON backup exported by Orvane "
                    "Study.",
                    "Este archivo no es una copia de seguridad válida de Orvane Study. Elige una copia JSON "
                    "exportada desde Orvane Study."));
    return;
  } catch (const SettingsNotRestoredError& error) {
    // The data did change: saying "could not import" would be wrong.
    tell(scope, asker, errorText(scope, error));
    return;
  } catch (const std::exception& error) {
    tell(scope, asker,
         scope.text("Could not import backup: ", "No se pudo importar la copia de seguridad: ") +
             errorText(scope, error));
    return;
  }
  tellChange(scope, asker, scope.text("Backup imported successfully.", "Copia de seguridad importada."));
}

void deleteAllDataWithFeedback(AppScope& scope, QWidget* context) {
  const QPointer<QWidget> asker(context);
  const bool confirmed = ui::confirmDestructive(
      scope, context, scope.text("Delete ALL data?", "¿Eliminar TODOS los datos?"),
      scope.text("Every course, exam, topic and session will be removed from this device.",
                 "Se eliminarán todas las asignaturas, exámenes, temas y sesiones de este dispositivo."),
      scope.text("Delete everything", "Eliminar todo"));
  if (!confirmed || !asker) return;
  try {
    scope.state().deleteAllData();
  } catch (const std::exception& error) {
    tell(scope, asker, scope.text("Could not delete: ", "No se pudo eliminar: ") + errorText(scope, error));
    return;
  }
  tellChange(scope, asker, scope.text("All data deleted.", "Todos los datos eliminados."));
}

}  // namespace orvane::screens
