/*
 * Asks a question with three answers in a modal dialog and returns the one chosen. Each button
 * ends the dialog with its choice's number, exec returns that number, and a cast turns it back
 * into the enum, so the enum's values double as dialog results. An answer queued through the
 * dialog seam takes the same cast without a dialog being built.
 */
#include "screens/courses/changed_elsewhere_dialog.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app_scope.h"
#include "ui/confirm_dialog.h"
#include "ui/dialog_seam.h"

namespace orvane::screens {
namespace {

QPushButton* choiceButton(QDialog& dialog, QVBoxLayout& buttons, const QString& text,
                          ChangedElsewhereChoice choice) {
  auto* button = new QPushButton(text);
  buttons.addWidget(button);
  button->setAccessibleName(text);
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one of
  // them as the default.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, &dialog,
                   [&dialog, choice] { dialog.done(static_cast<int>(choice)); });
  return button;
}

}  // namespace

ChangedElsewhereChoice askChangedElsewhere(AppScope& scope, QWidget* parent) {
  const QString title = scope.i18n("This course was changed elsewhere");
  const QString text = scope.i18n(
      "An import or a restore changed or removed this course while you were editing it, so nothing was "
      "saved. You can save what you entered as a new course, or discard it.");
  // The outer optional says whether an answer was queued, the inner one whether it holds a number.
  // A queued answer without one counts as dismissing the dialog.
  if (const auto queued = ui::takeQueuedDialogAnswer(title + QLatin1Char('\n') + text))
    return *queued ? static_cast<ChangedElsewhereChoice>((*queued)->toInt())
                   : ChangedElsewhereChoice::keepEditing;
  // The dialog can be destroyed along with its parent while exec is running. The pointer is null
  // then, and the delete below does nothing.
  QPointer<QDialog> dialog = ui::makeQuestionDialog(parent, title, text);
  dialog->setObjectName(QStringLiteral("changedElsewhereDialog"));
  // One above the other, at full width: three choices with long names do not fit on one line.
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(8);
  choiceButton(*dialog, *buttons, scope.i18n("Save as new course"), ChangedElsewhereChoice::saveAsNew)
      ->setProperty("variant", QStringLiteral("filled"));
  ui::styleDestructiveAnswer(
      *choiceButton(*dialog, *buttons, scope.i18n("Discard"), ChangedElsewhereChoice::discard));
  QPushButton* keep =
      choiceButton(*dialog, *buttons, scope.i18n("Keep editing"), ChangedElsewhereChoice::keepEditing);
  keep->setProperty("variant", QStringLiteral("text"));
  ui::questionLayout(*dialog).addLayout(buttons);
  dialog->setMinimumWidth(400);
  // Nothing is lost by Enter on an unread question.
  keep->setFocus();
  const int answer = dialog->exec();
  delete dialog;
  // Esc and closing the window answer QDialog::Rejected, which is keepEditing's number too.
  return static_cast<ChangedElsewhereChoice>(answer);
}

}  // namespace orvane::screens
