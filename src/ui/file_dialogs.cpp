/*
 * Asks the user for a file to save or open and returns its path. Both choosers first look for a
 * queued answer, then build a dialog with makeDialog, set its mode and pass it to run, which shows
 * it and cleans up. An empty result means that no file was chosen.
 */
#include "ui/file_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

#include "ui/dialog_seam.h"

namespace orvane::ui {
namespace {

// Falls back to the home folder when the documents folder is unknown or does not exist.
QString startFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// Takes over the dialog and deletes it, so callers must not use it afterwards. The QPointer
// notices when the parent's destruction has already deleted it during exec().
std::optional<QString> run(QFileDialog* created) {
  QPointer<QFileDialog> dialog = created;
  const bool chosen = dialog->exec() == QDialog::Accepted;
  if (!dialog) return std::nullopt;
  const QStringList files = dialog->selectedFiles();
  delete dialog;
  if (!chosen || files.isEmpty()) return std::nullopt;
  return files.first();
}

QFileDialog* makeDialog(QWidget* parent, const QString& title, const FileType& type) {
  auto* dialog = new QFileDialog(parent, title, startFolder());
  // A label "Backup" with the extension "json" gives "Backup (*.json)".
  dialog->setNameFilter(QStringLiteral("%1 (*.%2)").arg(type.label, type.extension));
  return dialog;
}

// The answer a test queued (a path, or nothing for a cancel); nothing when none was queued.
std::optional<std::optional<QString>> queuedPath(const QString& asked) {
  const auto queued = takeQueuedDialogAnswer(asked);
  if (!queued) return std::nullopt;
  // Both branches have the type optional<QString>, so a cancel comes back as a set outer optional
  // around an empty one. That keeps it apart from the plain nullopt above, which sends the caller
  // on to the real dialog.
  return *queued ? std::optional<QString>((*queued)->toString()) : std::nullopt;
}

}  // namespace

std::optional<QString> chooseSaveFile(QWidget* parent, const QString& title, const QString& proposedName,
                                      const FileType& type) {
  if (const auto queued = queuedPath(title + QLatin1Char('\n') + proposedName)) return *queued;
  QFileDialog* dialog = makeDialog(parent, title, type);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(type.extension);
  dialog->selectFile(proposedName);
  return run(dialog);
}

std::optional<QString> chooseOpenFile(QWidget* parent, const QString& title, const FileType& type) {
  if (const auto queued = queuedPath(title)) return *queued;
  QFileDialog* dialog = makeDialog(parent, title, type);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  return run(dialog);
}

std::filesystem::path toFilePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace orvane::ui
