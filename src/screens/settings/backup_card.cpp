/*
 * Offers export, import and restore points as three clickable rows under a short introduction. The
 * constructor ties each row to a function that opens the dialogs and does the work, so the card
 * itself holds no backup data. Texts and colours are set in refresh, which can run again when the
 * language or the theme changes.
 */
#include "screens/settings/backup_card.h"

#include <QLabel>
#include <QVBoxLayout>

#include "screens/settings/backup_actions.h"
#include "screens/settings/restore_points_dialog.h"
#include "screens/settings/settings_rows.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens {

BackupCard::BackupCard(AppScope& scope, QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      intro_(newMutedText()),
      export_(new ActionRow(QStringLiteral("download"))),
      import_(new ActionRow(QStringLiteral("upload"))),
      restore_(new ActionRow(QStringLiteral("history"))) {
  setObjectName(QStringLiteral("card"));
  export_->setObjectName(QStringLiteral("exportBackup"));
  import_->setObjectName(QStringLiteral("importBackup"));
  restore_->setObjectName(QStringLiteral("restorePoints"));
  // The card passes itself as the context: if it is destroyed while an export or import dialog is
  // open, that action stops there. As the receiver of the connection it also ends the connection
  // when it goes, so the lambda never runs with a dead `this`.
  connect(export_, &ActionRow::clicked, this, [this] { exportBackupWithFeedback(scope_, this); });
  connect(import_, &ActionRow::clicked, this, [this] { importBackupWithFeedback(scope_, this); });
  connect(restore_, &ActionRow::clicked, this, [this] { showRestorePointsDialog(scope_, this); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 16, 12, 12);
  layout->setSpacing(6);
  // The card's own side margin is 12, and these 8 bring the introduction to 20 from the edge,
  // while the rows may reach out to 12.
  intro_->setContentsMargins(8, 0, 8, 6);
  layout->addWidget(intro_);
  layout->addWidget(export_);
  layout->addWidget(newDivider());
  layout->addWidget(import_);
  layout->addWidget(newDivider());
  layout->addWidget(restore_);
}

void BackupCard::refresh() {
  intro_->setText(
      scope_.i18n("Backups stay on your device. Choose any local folder or external drive when you "
                  "export a file."));
  ui::styleText(*intro_, scope_.theme().text.bodyMedium, scope_.theme(), ui::TextRole::muted);
  export_->setTexts(scope_.i18n("Export backup"), scope_.i18n("Save courses, sessions and settings as JSON"));
  import_->setTexts(scope_.i18n("Import backup"), scope_.i18n("Restore data from a backup file"));
  restore_->setTexts(scope_.i18n("Restore an earlier state"),
                     scope_.i18n("Go back to the data as it was before a plan, an import or a deletion"));
  const QColor iconColor = scope_.theme().scheme.primary;
  for (ActionRow* row : {export_, import_, restore_}) row->applyTheme(scope_, iconColor);
}

}  // namespace orvane::screens
