/*
 * Lays out the editor's buttons and passes their clicks on as signals, leaving deleting,
 * cancelling and saving to the owner. The order of the addButton() calls is the order on screen,
 * with the stretch pushing Cancel and Save to the far end, away from Delete.
 */
#include "screens/tasks/task_editor_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "ui/app_scope.h"

namespace orvane::screens {

TaskEditorButtons::TaskEditorButtons(AppScope& scope, bool offersDelete, QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  if (offersDelete) {
    delete_ = addButton(QStringLiteral("taskDeleteButton"), scope.i18n("Delete"), QStringLiteral("text"));
    delete_->setAutoDefault(false);
    connect(delete_, &QPushButton::clicked, this, &TaskEditorButtons::deleteRequested);
  }
  layout->addStretch(1);
  cancel_ = addButton(QStringLiteral("taskCancelButton"), scope.i18n("Cancel"), QStringLiteral("text"));
  save_ = addButton(QStringLiteral("taskSaveButton"), scope.i18n("Save"), QStringLiteral("filled"));
  // In a dialog an auto-default button takes over Enter while it has the focus. With that off for
  // Cancel and Delete, Enter stays with Save.
  cancel_->setAutoDefault(false);
  save_->setDefault(true);
  connect(cancel_, &QPushButton::clicked, this, &TaskEditorButtons::cancelRequested);
  connect(save_, &QPushButton::clicked, this, &TaskEditorButtons::saveRequested);
}

QPushButton* TaskEditorButtons::addButton(const QString& objectName, const QString& text,
                                          const QString& variant) {
  auto* button = new QPushButton(text);
  button->setObjectName(objectName);
  button->setAccessibleName(text);
  button->setProperty("variant", variant);
  // Needs the row's layout to exist, so the constructor creates it before the first button. Adding
  // the button also gives it a parent.
  layout()->addWidget(button);
  return button;
}

// Cancel is disabled along with the rest, so no button can act during a save. The owner has to
// pass false again if the editor stays open afterwards.
void TaskEditorButtons::setSaving(bool saving) {
  for (QPushButton* button : {delete_, cancel_, save_})
    if (button) button->setEnabled(!saving);
}

}  // namespace orvane::screens
