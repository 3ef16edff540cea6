/*
 * Builds a Cancel and OK row that closes the given dialog and is owned by it, though the caller
 * still has to place the row in a layout.
 */
#include "ui/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "ui/app_scope.h"

namespace orvane::ui {

QDialogButtonBox* cancelOkButtons(AppScope& scope, QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(&dialog);
  // The role, not the label, decides which signal the box emits.
  buttons->addButton(scope.i18n("Cancel"), QDialogButtonBox::RejectRole)
      ->setProperty("variant", QStringLiteral("text"));
  buttons->addButton(scope.i18n("OK"), QDialogButtonBox::AcceptRole)
      ->setProperty("variant", QStringLiteral("text"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace orvane::ui
