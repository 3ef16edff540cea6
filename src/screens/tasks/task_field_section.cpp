/*
 * Stacks labels, fields and messages in one column, in the order in which a derived section adds
 * them.
 */
#include "screens/tasks/task_field_section.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens {

TaskFieldSection::TaskFieldSection(AppScope& scope, QWidget* parent)
    : QWidget(parent), scope_(scope), column_(new QVBoxLayout(this)) {
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(6);
}

void TaskFieldSection::addLabelled(const QString& label, QWidget* field) {
  auto* text = new QLabel(label);
  // With a buddy set, an ampersand in the label text marks a shortcut key that focuses the field.
  text->setBuddy(field);
  field->setAccessibleName(label);
  const ui::Theme& theme = scope_.theme();
  ui::styleText(*text, theme.text.labelMedium, theme, ui::TextRole::muted);
  column_->addWidget(text);
  column_->addWidget(field);
}

QLabel* TaskFieldSection::addMessage(const QString& objectName) {
  auto* message = new QLabel;
  message->setObjectName(objectName);
  message->setWordWrap(true);
  // An explicitly hidden widget stays hidden when its parent is shown and takes no room in the
  // column.
  message->hide();
  const ui::Theme& theme = scope_.theme();
  ui::styleText(*message, theme.text.bodySmall, theme, ui::TextRole::error);
  column_->addWidget(message);
  return message;
}

}  // namespace orvane::screens
