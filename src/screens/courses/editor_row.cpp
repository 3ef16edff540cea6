/*
 * Turns one record's texts into a row widget and reports mouse and key input as signals. The row
 * never edits the list it stands in: whoever connects to activated() and removeRequested() does
 * that. The labels are the only store of the texts, so title() and subtitle() read them back.
 * Colours and fonts are read from the theme once, so a row keeps the look it was built with.
 */
#include "screens/courses/editor_row.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/accessible_role.h"
#include "ui/app_scope.h"
#include "ui/cards/card_parts.h"
#include "ui/elided_label.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"

namespace orvane::screens {

EditorRow::EditorRow(AppScope& scope, const QString& icon, const QString& title, const QString& subtitle,
                     bool activatable, QWidget* parent)
    : QFrame(parent),
      activatable_(activatable),
      title_(new QLabel(title)),
      subtitle_(new ui::ElidedLabel),
      remove_(new QToolButton) {
  setObjectName(QStringLiteral("editorRow"));
  const ui::Theme& theme = scope.theme();
  const ui::ColorScheme& s = theme.scheme;
  auto* iconLabel = new QLabel;
  iconLabel->setPixmap(ui::materialIcon(icon, false, s.onSurfaceVariant, 22).pixmap(22, 22));
  ui::styleText(*title_, theme.text.bodyLarge, theme, ui::TextRole::plain);
  title_->setWordWrap(true);
  subtitle_->setText(subtitle);
  ui::styleText(*subtitle_, theme.text.bodySmall, theme, ui::TextRole::muted);
  // An empty subtitle gives up its line, so the title alone sets the height of the text column.
  subtitle_->setVisible(!subtitle.isEmpty());
  const QString removeText = scope.i18n("Remove");
  ui::styleIconButton(*remove_, QStringLiteral("close"), false, s.onSurfaceVariant, removeText);
  remove_->setObjectName(QStringLiteral("removeRow"));
  auto* text = new QVBoxLayout;
  text->setSpacing(0);
  text->addWidget(title_);
  text->addWidget(subtitle_);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 6, 4, 6);
  row->setSpacing(14);
  row->addWidget(iconLabel);
  row->addLayout(text, 1);
  row->addWidget(remove_);
  // A row that can't be activated stays out of the focus chain as far as this code goes; its
  // remove button is still reachable.
  if (activatable_) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    ui::setAccessibleRole(*this, QAccessible::Button);
  }
  setAccessibleName(subtitle.isEmpty() ? title : title + QStringLiteral(", ") + subtitle);
  // Each remove button is named just "Remove", so its description says which row it removes. It
  // copies the row's accessible name and must therefore come after that is set.
  remove_->setAccessibleDescription(accessibleName());
  connect(remove_, &QToolButton::clicked, this, &EditorRow::removeRequested);
}

QString EditorRow::title() const {
  return title_->text();
}

QString EditorRow::subtitle() const {
  return subtitle_->text();
}

// Only a release inside the row counts, so dragging off before letting go cancels the click. A
// left click on the remove button is consumed by the button and does not arrive here.
void EditorRow::mouseReleaseEvent(QMouseEvent* event) {
  QFrame::mouseReleaseEvent(event);
  if (activatable_ && rect().contains(event->position().toPoint())) Q_EMIT activated();
}

// Keys that don't activate the row go to the base class, which lets them travel on to the parent.
void EditorRow::keyPressEvent(QKeyEvent* event) {
  if (activatable_ &&
      (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space))
    Q_EMIT activated();
  else
    QFrame::keyPressEvent(event);
}

}  // namespace orvane::screens
