/*
 * Stacks a label, an edit with its suffix and an error line, and keeps the three in the theme's
 * colours. The error label is the only record of the current error: setError() writes it and
 * error() reads it back. Checking the text is left to the owner, which passes in the message.
 */
#include "screens/courses/form_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/announcement.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"
#include "ui/look_style.h"

namespace orvane::screens {

FormField::FormField(AppScope& scope, const QString& objectName, const QString& label, const QString& hint,
                     const QString& suffix, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      label_(new QLabel(label)),
      edit_(new QLineEdit),
      suffix_(new QLabel(suffix)),
      error_(new QLabel) {
  edit_->setObjectName(objectName);
  edit_->setAccessibleName(label);
  edit_->setPlaceholderText(hint);
  label_->setBuddy(edit_);
  error_->setWordWrap(true);
  // Starting hidden keeps the empty line from taking space and makes the first message count as
  // newly appeared in setError().
  error_->hide();
  suffix_->setVisible(!suffix.isEmpty());
  auto* line = new QHBoxLayout;
  line->setSpacing(8);
  line->addWidget(edit_, 1);
  line->addWidget(suffix_);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addWidget(label_);
  column->addLayout(line);
  column->addWidget(error_);
  connect(&scope_, &AppScope::themeChanged, this, &FormField::applyTheme);
  applyTheme();
}

QString FormField::text() const {
  return edit_->text();
}

void FormField::setText(const QString& text) {
  edit_->setText(text);
}

void FormField::setError(const QString& message) {
  // Must be worked out before the label changes, as it compares the new message with the old one.
  // Setting the same message twice announces it once; a different message is announced again.
  // isHidden() looks at the label's own flag, so a hidden parent does not make an old message seem
  // new.
  const bool appears = !message.isEmpty() && (error_->isHidden() || message != error_->text());
  error_->setText(message);
  error_->setAccessibleName(message);
  error_->setVisible(!message.isEmpty());
  edit_->setAccessibleDescription(message);
  ui::setLookProperty(*edit_, "error", !message.isEmpty());
  // Heard without moving the focus, as the message bar is.
  if (appears) ui::announce(*error_);
}

QString FormField::error() const {
  return error_->text();
}

void FormField::applyTheme() {
  const ui::Theme& theme = scope_.theme();
  const ui::ColorScheme& s = theme.scheme;
  ui::styleText(*label_, theme.text.labelLarge, theme, ui::TextRole::muted);
  // The suffix keeps its own font and takes only the colour from the theme.
  ui::styleText(*suffix_, suffix_->font(), s.onSurfaceVariant);
  ui::styleText(*error_, theme.text.bodySmall, theme, ui::TextRole::error);
}

}  // namespace orvane::screens
