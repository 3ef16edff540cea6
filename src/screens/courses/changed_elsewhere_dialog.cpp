/*
 * Asks a question with three answers and returns the one picked as an enum value. Each button
 * closes the dialog with its choice's number, so the result of exec converts straight back to the
 * enum. An answer queued in the dialog seam is used first, and then no dialog is built.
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
  button->setAutoDefault(false);
  // The dialog is also the connection's context, so the connection ends with it and the captured
  // reference is not used afterwards.
  QObject::connect(button, &QPushButton::clicked, &dialog,
                   [&dialog, choice] { dialog.done(static_cast<int>(choice)); });
  return button;
}

}  // namespace

ChangedElsewhereChoice askChangedElsewhere(AppScope& scope, QWidget* parent) {
  const QString title =
      scope.text("This course was changed elsewhere", "Esta asignatura se cambió en otro lugar");
  const QString text = scope.text(
      "An import or a restore changed or removed this course while you were editing it, so nothing was "
      "saved. You can save what you entered as a new course, or discard it.",
      "Una importación o una restauración cambió o eliminó esta asignatura mientras la editabas, así que "
      "no se guardó nada. Puedes guardar lo que escribiste como una asignatura nueva o descartarlo.");
  // The outer optional tells whether an answer is queued; the inner one is empty for a dismissal,
  // which counts as keepEditing.
  if (const auto queued = ui::takeQueuedDialogAnswer(title + QLatin1Char('\n') + text))
    return *queued ? static_cast<ChangedElsewhereChoice>((*queued)->toInt())
                   : ChangedElsewhereChoice::keepEditing;
  QPointer<QDialog> dialog = ui::makeQuestionDialog(parent, title, text);
  dialog->setObjectName(QStringLiteral("changedElsewhereDialog"));
  // One above the other, at full width: three choices with long names do not fit on one line.
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(8);
  choiceButton(*dialog, *buttons, scope.text("Save as new course", "Guardar como asignatura nueva"),
               ChangedElsewhereChoice::saveAsNew)
      ->setProperty("variant", QStringLiteral("filled"));
  ui::styleDestructiveAnswer(
      *choiceButton(*dialog, *buttons, scope.text("Discard", "Descartar"), ChangedElsewhereChoice::discard),
      scope);
  QPushButton* keep = choiceButton(*dialog, *buttons, scope.text("Keep editing", "Seguir editando"),
                                   ChangedElsewhereChoice::keepEditing);
  keep->setProperty("variant", QStringLiteral("text"));
  // The buttons have no parent until their layout joins the dialog's, so keep can take the
  // dialog's focus only after this.
  ui::questionLayout(*dialog).addLayout(buttons);
  dialog->setMinimumWidth(400);
  // Nothing is lost by Enter on an unread question.
  keep->setFocus();
  const int answer = dialog->exec();
  // If the parent was destroyed while exec ran, it took the dialog along; the QPointer is then
  // null and this does nothing.
  delete dialog;
  // Esc and closing the window answer QDialog::Rejected, which is keepEditing's number too.
  return static_cast<ChangedElsewhereChoice>(answer);
}

}  // namespace orvane::screens
