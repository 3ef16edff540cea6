/*
 * Lists the saved restore points and puts the data back to the chosen one. fillList() turns each
 * summary into a list item that carries the point's name and moment as item data, and whose flags
 * say whether it can be restored. Those flags steer both updateRestoreButton() and
 * restoreChosen(), which is reached from the button and from activating an item. Once the user
 * confirms, the restore runs and the dialog closes whether it worked or failed, with a message
 * telling which.
 */
#include "screens/settings/restore_points_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "i18n/app_localizations.h"
#include "i18n/localized_error.h"
#include "platform/utf8.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/confirm_dialog.h"

namespace orvane::screens {
namespace {

// The name that restoreToPoint() takes; it is not part of the visible text.
constexpr int kNameRole = Qt::UserRole;
// The moment as already formatted for the list, so the question and the success message use the
// same wording.
constexpr int kMomentRole = Qt::UserRole + 1;

// There is no default branch: a value outside the listed reasons falls through to an empty text.
QString reasonText(const AppScope& scope, RestorePointReason reason) {
  switch (reason) {
    case RestorePointReason::generatePlan:
      return scope.i18n("Before generating a plan");
    case RestorePointReason::importBackup:
      return scope.i18n("Before importing a backup");
    case RestorePointReason::deleteAllData:
      return scope.i18n("Before deleting all data");
    case RestorePointReason::deleteCourse:
      return scope.i18n("Before deleting a course");
    case RestorePointReason::restorePoint:
      return scope.i18n("Before restoring an earlier state");
  }
  return {};
}

// "Fri, Mar 7, 2025, 2:30 PM" in the language in effect.
QString momentText(const AppScope& scope, LocalDateTime moment) {
  return fromUtf8(scope.formatting().moment(moment));
}

QString contentText(const AppScope& scope, const RestorePointSummary& summary) {
  // Has to come first: the counts are dereferenced below, which must not happen for a damaged
  // point.
  if (summary.damaged()) return scope.i18n("Damaged, cannot be restored");
  const Catalogue& texts = scope.texts();
  return QStringLiteral("%1 · %2").arg(QString::fromStdString(courseCount(texts, *summary.courses)),
                                       QString::fromStdString(sessionCount(texts, *summary.sessions)));
}

}  // namespace

RestorePointsDialog::RestorePointsDialog(AppScope& scope, QWidget* parent) : QDialog(parent), scope_(scope) {
  setObjectName(QStringLiteral("restorePointsDialog"));
  const QString title = scope.i18n("Restore an earlier state");
  setWindowTitle(title);
  auto* heading = new QLabel(title);
  heading->setObjectName(QStringLiteral("dialogTitle"));
  heading->setWordWrap(true);
  auto* intro = new QLabel(scope.i18n(
      "A copy of your data is kept before each plan generation, backup import, restore and deletion. "
      "Preferences and settings are not part of it."));
  intro->setWordWrap(true);

  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("restorePointList"));
  list_->setAccessibleName(title);
  list_->setWordWrap(true);
  list_->setSpacing(4);
  empty_ = new QLabel(scope.i18n("No restore points yet."));
  empty_->setObjectName(QStringLiteral("restorePointsEmpty"));

  auto* buttons = new QDialogButtonBox;
  auto* cancel = buttons->addButton(scope.i18n("Cancel"), QDialogButtonBox::RejectRole);
  cancel->setProperty("variant", QStringLiteral("text"));
  cancel->setObjectName(QStringLiteral("restorePointsCancel"));
  cancel->setAccessibleName(cancel->text());
  // The accept role puts it last, as every dialog's yes; it asks before anything is accepted.
  restore_ = buttons->addButton(scope.i18n("Restore"), QDialogButtonBox::AcceptRole);
  restore_->setProperty("variant", QStringLiteral("text"));
  restore_->setObjectName(QStringLiteral("restorePointsRestore"));
  restore_->setAccessibleName(restore_->text());
  restore_->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(restore_, &QPushButton::clicked, this, &RestorePointsDialog::restoreChosen);
  connect(list_, &QListWidget::currentItemChanged, this, &RestorePointsDialog::updateRestoreButton);
  connect(list_, &QListWidget::itemActivated, this, &RestorePointsDialog::restoreChosen);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->setSpacing(16);
  layout->addWidget(heading);
  layout->addWidget(intro);
  layout->addWidget(list_, 1);
  layout->addWidget(empty_);
  layout->addWidget(buttons);
  setMinimumWidth(360);
  resize(520, 560);
  // Comes last because it uses list_, empty_ and restore_, which have no value until they are
  // created above.
  fillList();
}

void RestorePointsDialog::fillList() {
  list_->clear();
  for (const RestorePointSummary& summary : scope_.state().restorePoints()) {
    const QString moment = momentText(scope_, summary.point.moment);
    auto* item = new QListWidgetItem(
        QStringLiteral("%1\n%2 · %3")
            .arg(moment, reasonText(scope_, summary.point.reason), contentText(scope_, summary)));
    item->setData(kNameRole, QString::fromStdString(summary.point.name));
    item->setData(kMomentRole, moment);
    // The visible text has two lines; assistive tools get them joined by a comma.
    item->setData(Qt::AccessibleTextRole,
                  QString(item->text()).replace(QLatin1Char('\n'), QLatin1String(", ")));
    // A damaged point stays in the list, but can be neither selected nor activated.
    if (summary.damaged()) item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    list_->addItem(item);
  }
  const bool any = list_->count() > 0;
  list_->setVisible(any);
  empty_->setVisible(!any);
  // Selects the first point that can be restored: if row 0 is damaged and row 1 is not, row 1 is
  // chosen. If all are damaged, the loop ends without a choice.
  for (int row = 0; row < list_->count(); ++row) {
    if (list_->item(row)->flags() & Qt::ItemIsSelectable) {
      list_->setCurrentRow(row);
      break;
    }
  }
  // When the loop selects no row it causes no change signal, so the button is set here as well.
  updateRestoreButton();
  list_->setFocus();
}

void RestorePointsDialog::updateRestoreButton() {
  const QListWidgetItem* item = list_->currentItem();
  restore_->setEnabled(item && (item->flags() & Qt::ItemIsSelectable));
}

void RestorePointsDialog::restoreChosen() {
  const QListWidgetItem* item = list_->currentItem();
  // The check is repeated because activating an item does not go through the button and its
  // enabled state.
  if (!item || !(item->flags() & Qt::ItemIsSelectable)) return;
  // Copied out now, so that the item is not needed once the confirmation returns.
  const QString name = item->data(kNameRole).toString();
  const QString moment = item->data(kMomentRole).toString();
  QPointer<RestorePointsDialog> alive(this);
  const bool confirmed = ui::confirmDestructive(
      scope_, this, scope_.i18n("Restore this state?"),
      scope_
          .i18n("All courses, sessions and tasks are replaced by those of %1. A restore point of the current "
                "data is kept first, so you can go back.")
          .arg(moment),
      scope_.i18n("Restore"));
  // `alive` is null if the dialog was destroyed during the question, and then no member may be
  // touched. A refusal leaves the dialog open for another choice.
  if (!alive || !confirmed) return;
  try {
    // If this throws, the success message below is skipped and the user sees the error instead.
    scope_.state().restoreToPoint(name.toStdString());
    scope_.services().reportChange(scope_.i18n("Restored the state of %1.").arg(moment));
  } catch (const std::exception& error) {
    scope_.services().showMessage(scope_.i18n("Could not restore: ") +
                                  fromUtf8(localizedError(error, scope_.texts())));
  }
  accept();
}

void showRestorePointsDialog(AppScope& scope, QWidget* parent) {
  RestorePointsDialog dialog(scope, parent);
  dialog.exec();
}

}  // namespace orvane::screens
