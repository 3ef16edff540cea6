/*
 * Builds modal questions with a heading and a text, and asks the yes-or-no kind before something
 * is destroyed. makeQuestionDialog fills the top of a column, and the caller adds the answers
 * below it through questionLayout, as confirmDestructive does. A queued answer is taken before any
 * dialog is built.
 */
#include "ui/confirm_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app_scope.h"
#include "ui/dialog_seam.h"

namespace orvane::ui {

QDialog* makeQuestionDialog(QWidget* parent, const QString& title, const QString& text) {
  auto* dialog = new QDialog(parent);
  dialog->setWindowTitle(title);
  auto* heading = new QLabel(title);
  heading->setObjectName(QStringLiteral("dialogTitle"));
  heading->setWordWrap(true);
  auto* body = new QLabel(text);
  body->setWordWrap(true);
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->setSpacing(16);
  layout->addWidget(heading);
  layout->addWidget(body);
  return dialog;
}

// Only for dialogs from makeQuestionDialog, which installs the QVBoxLayout this unchecked cast
// relies on.
QVBoxLayout& questionLayout(QDialog& dialog) {
  return *static_cast<QVBoxLayout*>(dialog.layout());
}

void styleDestructiveAnswer(QPushButton& button) {
  button.setProperty("variant", QStringLiteral("destructive"));
}

bool confirmDestructive(AppScope& scope, QWidget* parent, const QString& title, const QString& text,
                        const QString& yes, const QString& no) {
  // The outer optional tells whether an answer was queued, the inner one whether it holds a value;
  // a queued dismissal counts as no.
  if (const auto queued = takeQueuedDialogAnswer(title + QLatin1Char('\n') + text))
    return *queued && (*queued)->toBool();
  QPointer<QDialog> dialog = makeQuestionDialog(parent, title, text);
  auto* buttons = new QDialogButtonBox;
  auto* cancel = buttons->addButton(no.isEmpty() ? scope.i18n("Cancel") : no, QDialogButtonBox::RejectRole);
  cancel->setProperty("variant", QStringLiteral("text"));
  auto* confirm = buttons->addButton(yes, QDialogButtonBox::AcceptRole);
  styleDestructiveAnswer(*confirm);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  questionLayout(*dialog).addWidget(buttons);
  dialog->setMinimumWidth(360);
  // The safe answer has the focus, so Enter on an unread question deletes nothing.
  cancel->setFocus();
  // exec() runs its own event loop, in which the parent may be destroyed along with the dialog.
  // The QPointer is then null and the delete does nothing.
  const bool confirmed = dialog->exec() == QDialog::Accepted;
  delete dialog;
  return confirmed;
}

}  // namespace orvane::ui
