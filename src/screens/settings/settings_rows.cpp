/*
 * Builds the shared parts of the settings cards. The widgets start bare: words arrive through
 * setTexts, colours and fonts through applyTheme, so an owner calls both once at the start and
 * again when the language or the theme changes. ActionRow passes both calls on to the TitledText
 * inside it and keeps only the hover and focus colours for its own painting.
 */
#include "screens/settings/settings_rows.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/app_scope.h"
#include "ui/colors.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"

namespace orvane::screens {

QFrame* newSettingsCard() {
  auto* card = new QFrame;
  card->setObjectName(QStringLiteral("card"));
  auto* layout = new QVBoxLayout(card);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(12);
  return card;
}

// The cast is unchecked, so `card` must come from newSettingsCard or carry a QVBoxLayout of its
// own.
QVBoxLayout* cardLayout(QFrame* card) {
  return static_cast<QVBoxLayout*>(card->layout());
}

QFrame* newDivider() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  return line;
}

QLabel* newMutedText() {
  auto* label = new QLabel;
  label->setWordWrap(true);
  return label;
}

// Both labels are created without a parent; adding them to the layout makes them children of this
// widget, which then deletes them.
TitledText::TitledText(QWidget* parent) : QWidget(parent), title_(new QLabel), text_(newMutedText()) {
  title_->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(title_);
  layout->addWidget(text_);
}

void TitledText::setTexts(const QString& title, const QString& text) {
  title_->setText(title);
  text_->setText(text);
}

// The title colour is not remembered: a caller that wants its own passes it on every call, or the
// title goes back to onSurface.
void TitledText::applyTheme(AppScope& scope, std::optional<QColor> titleColor) {
  ui::styleText(*title_, scope.theme().text.titleSmall, titleColor.value_or(scope.theme().scheme.onSurface));
  ui::styleText(*text_, scope.theme().text.bodyMedium, scope.theme(), ui::TextRole::muted);
}

ActionRow::ActionRow(QString iconName, QWidget* parent)
    : QAbstractButton(parent), iconName_(std::move(iconName)), icon_(new QLabel), texts_(new TitledText) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);  // repaint the hover tint on enter and leave
  // A button keeps its one-line width by default; this row wraps its text instead.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  icon_->setFixedSize(24, 24);
  // The row is one target: clicks on its labels are the row's.
  icon_->setAttribute(Qt::WA_TransparentForMouseEvents);
  texts_->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 10, 8, 10);
  layout->setSpacing(16);
  layout->addWidget(icon_, 0, Qt::AlignVCenter);
  layout->addWidget(texts_, 1);
}

void ActionRow::setTexts(const QString& title, const QString& text) {
  texts_->setTexts(title, text);
  // The button's own text stays empty because the labels show the words, so screen readers need
  // the name and description set here.
  setAccessibleName(title);
  setAccessibleDescription(text);
}

void ActionRow::applyTheme(AppScope& scope, const QColor& iconColor, std::optional<QColor> titleColor) {
  // The colour is baked into the pixmap, so a new theme needs a new one.
  icon_->setPixmap(ui::materialIcon(iconName_, false, iconColor).pixmap(24, 24));
  texts_->applyTheme(scope, titleColor);
  hover_ = ui::withOpacity(scope.theme().scheme.onSurface, 0.06);
  focusRing_ = scope.theme().scheme.primary;
  update();
}

void ActionRow::paintEvent(QPaintEvent*) {
  // At rest the row paints nothing; the icon and the texts are child widgets that draw themselves
  // above whatever is painted here.
  if (!underMouse() && !hasFocus() && !isDown()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(hover_);
  painter.setPen(hasFocus() ? QPen(focusRing_, 2) : Qt::NoPen);
  // Inset by 1 because the 2 wide focus pen is centred on the outline: half of it reaches
  // outwards, just to the edge of the row, and is not clipped.
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
}

void ActionRow::keyPressEvent(QKeyEvent* event) {
  // Space is left to the base class. Return and Enter go through animateClick, which shows the row
  // pressed for a moment and then emits the click; returning here keeps the key from the parent
  // widgets.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    animateClick();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

}  // namespace orvane::screens
