/*
 * Arranges and styles the widgets a card passes in, keeping no state of its own. buildEntryCard()
 * runs once per card, while styleEntryBar() and styleIconButton() only set properties and can run
 * again when the theme or the content changes.
 */
#include "ui/cards/card_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/cards/pill_tag.h"
#include "ui/colors.h"
#include "ui/elided_label.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"
#include "ui/look_style.h"
#include "ui/theme.h"

namespace orvane::ui {

namespace {

constexpr int kSmallIcon = 14;
constexpr int kButtonIcon = 22;

}  // namespace

void buildEntryCard(QFrame& card, QWidget& content, QFrame& bar, ElidedLabel& course, PillTag& tag,
                    QLabel& clock, ElidedLabel& details, std::initializer_list<QToolButton*> buttons,
                    QWidget* extra, QWidget* mark) {
  // Layouts are installed on both card and content, so neither may have one yet.
  auto* outer = new QHBoxLayout(&card);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(&content);
  bar.setFixedWidth(4);
  auto* first = new QHBoxLayout;
  first->setSpacing(8);
  // The stretch gives the course name the spare width, which pushes the mark and the tag to the
  // right.
  first->addWidget(&course, 1);
  if (mark) first->addWidget(mark);
  first->addWidget(&tag);
  auto* second = new QHBoxLayout;
  second->setSpacing(6);
  second->addWidget(&clock);
  second->addWidget(&details, 1);
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  column->addLayout(first);
  column->addLayout(second);
  if (extra) column->addWidget(extra);
  // From left to right: bar, text lines, buttons. The nested layouts have no parent until
  // addLayout(), which makes the widgets in them children of content.
  auto* row = new QHBoxLayout(&content);
  row->setContentsMargins(12, 12, 8, 12);
  row->setSpacing(12);
  row->addWidget(&bar);
  row->addLayout(column, 1);
  for (QToolButton* button : buttons) row->addWidget(button);
}

void styleEntryBar(QFrame& bar, ElidedLabel& course, QLabel& clock, ElidedLabel& details, const Theme& theme,
                   const QColor& courseColor, const QString& courseName) {
  styleFill(bar, courseColor, 1.0, 2);
  QFont title = theme.text.titleSmall.font;
  title.setBold(true);
  styleText(course, title, courseColor);
  course.setText(courseName);
  const QColor muted = theme.scheme.onSurfaceVariant;
  // The icon is a pixmap drawn in this colour, so a new theme shows only after another call.
  clock.setPixmap(materialIcon(QStringLiteral("schedule"), false, muted, kSmallIcon).pixmap(kSmallIcon));
  styleText(details, theme.text.labelSmall.font, muted);
}

void styleIconButton(QToolButton& button, const QString& icon, bool filled, const QColor& color,
                     const QString& tooltip) {
  button.setIcon(materialIcon(icon, filled, color, kButtonIcon));
  button.setIconSize(QSize(kButtonIcon, kButtonIcon));
  button.setToolTip(tooltip);
  button.setAccessibleName(tooltip);
  button.setAutoRaise(true);
  button.setCursor(Qt::PointingHandCursor);
  // StrongFocus adds focus by click to the Tab focus a QToolButton has by default.
  button.setFocusPolicy(Qt::StrongFocus);
}

}  // namespace orvane::ui
