#include "screens/courses/changed_elsewhere_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app_scope.h"
#include "ui/dialog_seam.h"
#include "ui/style_sheet.h"

namespace orvane::screens {
namespace {

QPushButton* choiceButton(QDialog& dialog, QDialogButtonBox& buttons, const QString& text,
                          QDialogButtonBox::ButtonRole role, ChangedElsewhereChoice choice) {
  QPushButton* button = buttons.addButton(text, role);
  button->setAccessibleName(text);
  button->setAutoDefault(false);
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
  if (const auto queued = ui::takeQueuedDialogAnswer(title + QLatin1Char('\n') + text))
    return *queued ? static_cast<ChangedElsewhereChoice>((*queued)->toInt())
                   : ChangedElsewhereChoice::keepEditing;
  QPointer<QDialog> dialog = new QDialog(parent);
  dialog->setObjectName(QStringLiteral("changedElsewhereDialog"));
  dialog->setWindowTitle(title);
  auto* heading = new QLabel(title);
  heading->setObjectName(QStringLiteral("dialogTitle"));
  heading->setWordWrap(true);
  auto* body = new QLabel(text);
  body->setWordWrap(true);
  auto* buttons = new QDialogButtonBox;
  QPushButton* keep = choiceButton(*dialog, *buttons, scope.text("Keep editing", "Seguir editando"),
                                   QDialogButtonBox::RejectRole, ChangedElsewhereChoice::keepEditing);
  keep->setProperty("variant", QStringLiteral("text"));
  QPushButton* discard = choiceButton(*dialog, *buttons, scope.text("Discard", "Descartar"),
                                      QDialogButtonBox::DestructiveRole, ChangedElsewhereChoice::discard);
  const ui::ColorScheme& s = scope.theme().scheme;
  discard->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; }")
                             .arg(ui::cssColor(s.error), ui::cssColor(s.onError)));
  choiceButton(*dialog, *buttons, scope.text("Save as new course", "Guardar como asignatura nueva"),
               QDialogButtonBox::AcceptRole, ChangedElsewhereChoice::saveAsNew)
      ->setProperty("variant", QStringLiteral("filled"));
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->setSpacing(16);
  layout->addWidget(heading);
  layout->addWidget(body);
  layout->addWidget(buttons);
  dialog->setMinimumWidth(400);
  // Nothing is lost by Enter on an unread question.
  keep->setFocus();
  const int answer = dialog->exec();
  delete dialog;
  // Esc and closing the window answer QDialog::Rejected, which is keepEditing's number too.
  return static_cast<ChangedElsewhereChoice>(answer);
}

}  // namespace orvane::screens
