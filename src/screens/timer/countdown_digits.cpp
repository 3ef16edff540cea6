/*
 * Draws a text centred in its widget, in the largest type that fits. A new text length, a resize
 * or a theme change makes fitFont() choose font_ again, and paintEvent() draws with it. Measuring
 * and painting share cellWidth(), so the drawn text is as wide as the measured one.
 */
#include "screens/timer/countdown_digits.h"

#include <QPainter>
#include <algorithm>

#include "ui/app_scope.h"

namespace orvane::screens {
namespace {

constexpr int kFullSize = 112;
constexpr int kSmallestSize = 40;

}  // namespace

CountdownDigits::CountdownDigits(AppScope& scope, QWidget* parent) : QWidget(parent), scope_(scope) {
  setObjectName(QStringLiteral("timerCountdown"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Opaque, so that a new second repaints this widget alone and not the page behind it.
  setAutoFillBackground(true);
  font_ = fontOfSize(kFullSize);
  connect(&scope_, &AppScope::themeChanged, this, [this] {
    fitFont();
    update();
  });
}

void CountdownDigits::setText(const QString& text) {
  if (text == text_) return;
  // True for a shorter text too. At equal length the digits fill equal cells, so 24:59 fits where
  // 25:00 did.
  const bool longer = text.size() != text_.size();
  text_ = text;
  setAccessibleName(text_);
  if (longer) {
    updateGeometry();
    fitFont();
  }
  update();
}

QFont CountdownDigits::fontOfSize(int pixelSize) const {
  QFont font = scope_.theme().text.displayLarge.font;
  font.setPixelSize(pixelSize);
  // The cells alone set the spacing.
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  return font;
}

int CountdownDigits::cellWidth(const QFontMetrics& metrics, QChar character) const {
  if (!character.isDigit()) return metrics.horizontalAdvance(character);
  int widest = 0;
  for (char digit = '0'; digit <= '9'; ++digit)
    widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
  return widest;
}

int CountdownDigits::textWidth(const QFont& font) const {
  const QFontMetrics metrics(font);
  int width = 0;
  for (const QChar character : text_) width += cellWidth(metrics, character);
  return width;
}

// Goes down from 112 in steps of 4 and stops at 40, even if the text is still too wide.
void CountdownDigits::fitFont() {
  int size = kFullSize;
  while (size > kSmallestSize && textWidth(fontOfSize(size)) > width()) size -= 4;
  font_ = fontOfSize(size);
}

QSize CountdownDigits::sizeHint() const {
  const QFont full = fontOfSize(kFullSize);
  return {textWidth(full), QFontMetrics(full).height()};
}

// Keeps the full-size height, so smaller type does not move the widgets around it.
QSize CountdownDigits::minimumSizeHint() const {
  const QFont smallest = fontOfSize(kSmallestSize);
  return {textWidth(smallest), QFontMetrics(fontOfSize(kFullSize)).height()};
}

void CountdownDigits::resizeEvent(QResizeEvent*) {
  fitFont();
}

void CountdownDigits::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font_);
  painter.setPen(scope_.theme().scheme.onSurface);
  const QFontMetrics metrics(font_);
  // 420 of text in a width of 500 starts at 40.
  int x = (width() - textWidth(font_)) / 2;
  for (const QChar character : text_) {
    const int cell = cellWidth(metrics, character);
    painter.drawText(QRect(x, 0, cell, height()), Qt::AlignCenter, QString(character));
    x += cell;
  }
}

}  // namespace orvane::screens
