/*
 * Works out where the parts of scroll bars and sliders lie, and paints them, the radio circle and
 * the progress bar mostly as boxes. The painters take their rectangles from the same part
 * functions that LookStyle answers Qt's geometry queries with, so the drawn handle is also the one
 * the mouse finds. Nothing is kept between calls: value, state and palette come in with the style
 * option.
 */
#include "ui/look_controls.h"

#include <QPainter>
#include <QStyleOption>
#include <algorithm>

#include "ui/look_box.h"
#include "ui/look_rules.h"

namespace orvane::ui {

namespace {

// Leaves a handle 6 pixels thick in a bar of 10, which the radius of 3 rounds off fully.
constexpr int kScrollMargin = 2;

bool horizontal(const QStyleOptionSlider& option) {
  return option.orientation == Qt::Horizontal;
}

// Along the bar's length: where the handle starts and how long it is.
std::pair<int, int> handleSpan(const QStyleOptionSlider& bar, int length) {
  // In 64 bits, since the distance between two ints may not fit an int.
  const qint64 range = qint64(bar.maximum) - bar.minimum;
  int size = length;
  // A page of 100 over a range of 300 in a groove of 200 gives 100 * 200 / 400 = 50 pixels.
  if (range > 0) size = static_cast<int>((qint64(bar.pageStep) * length) / (range + bar.pageStep));
  // The lower bound shrinks with a groove under 32 pixels, because std::clamp needs it no greater
  // than the upper one.
  size = std::clamp(size, std::min(kScrollHandleMinimum, length), length);
  // The handle travels over the length it leaves free, so at the end of the range it stops flush
  // with the groove.
  const int start = QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition,
                                                    length - size, bar.upsideDown);
  return {start, size};
}

}  // namespace

QRect scrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part) {
  const QRect groove = bar.rect.adjusted(kScrollMargin, kScrollMargin, -kScrollMargin, -kScrollMargin);
  const bool across = horizontal(bar);
  const int length = across ? groove.width() : groove.height();
  const auto [start, size] = handleSpan(bar, length);
  // Both ends count from the groove's start, and `to` is exclusive.
  const auto span = [&](int from, int to) {
    return across ? QRect(groove.left() + from, groove.top(), to - from, groove.height())
                  : QRect(groove.left(), groove.top() + from, groove.width(), to - from);
  };
  switch (part) {
    case QStyle::SC_ScrollBarGroove:
      return groove;
    case QStyle::SC_ScrollBarSlider:
      return span(start, start + size);
    case QStyle::SC_ScrollBarSubPage:
      return span(0, start);
    case QStyle::SC_ScrollBarAddPage:
      return span(start + size, length);
    default:
      return {};
  }
}

void paintScrollBar(QPainter& painter, const QStyleOptionSlider& bar, const LookColors& colors) {
  if (bar.minimum == bar.maximum) return;
  paintBox(painter, scrollBarPart(bar, QStyle::SC_ScrollBarSlider), filledBox(colors.scrollHandle, 3));
}

QRect sliderPart(const QStyleOptionSlider& slider, QStyle::SubControl part) {
  const QRect& r = slider.rect;
  const int across = r.top() + (r.height() - kSliderHandle) / 2;
  switch (part) {
    case QStyle::SC_SliderGroove:
      return QRect(r.left(), across + (kSliderHandle - 4) / 2, r.width(), 4);
    case QStyle::SC_SliderHandle: {
      // The handle's own width is taken off the travel: in 118 pixels, 50 of 0 to 100 puts it at
      // 50, and 100 puts it at 100, still inside.
      const int along = QStyle::sliderPositionFromValue(slider.minimum, slider.maximum, slider.sliderPosition,
                                                        r.width() - kSliderHandle, slider.upsideDown);
      return QRect(r.left() + along, across, kSliderHandle, kSliderHandle);
    }
    default:
      return {};
  }
}

void paintSlider(QPainter& painter, const QStyleOptionSlider& slider, const LookColors& colors) {
  const QRect groove = sliderPart(slider, QStyle::SC_SliderGroove);
  const QRect handle = sliderPart(slider, QStyle::SC_SliderHandle);
  paintBox(painter, groove, filledBox(colors.surfaceContainerHighest, 2));
  QRect done = groove;
  // Ends under the handle, which is painted last and covers the joint.
  done.setRight(handle.center().x());
  paintBox(painter, done, filledBox(slider.palette.color(QPalette::Highlight), 2));
  LookBox knob = filledBox(slider.palette.color(QPalette::Link), kSliderHandle / 2);
  // Ringed at the same size.
  if (slider.state & QStyle::State_HasFocus) {
    knob.edge = slider.palette.color(QPalette::Text);
    knob.edges = QMargins(2, 2, 2, 2);
  }
  paintBox(painter, handle, knob);
}

void paintRadioIndicator(QPainter& painter, const QStyleOption& option, const LookColors& colors) {
  // The desktop's own circles are too faint on a dark card.
  const bool checked = option.state & QStyle::State_On;
  const QRect circle(option.rect.topLeft(), QSize(kRadioIndicator, kRadioIndicator));
  paintBox(painter, circle,
           edgedBox(QColor(), checked ? option.palette.color(QPalette::Highlight) : colors.onSurfaceVariant,
                    2, kRadioIndicator / 2));
  if (!checked) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colors.primary);
  // QRectF puts the centre at 9, 9 from the corner, where QRect's whole numbers would give 8, 8.
  // The dot's radius of 4 leaves 3 pixels clear inside the ring.
  painter.drawEllipse(QRectF(circle).center(), 4.0, 4.0);
  painter.restore();
}

void paintProgress(QPainter& painter, const QStyleOptionProgressBar& bar, const LookColors& colors) {
  paintBox(painter, bar.rect, filledBox(colors.surfaceContainerHighest, 3));
  const qint64 range = qint64(bar.maximum) - bar.minimum;
  // With no range, as in a busy bar, the empty track is all that is drawn.
  if (range <= 0) return;
  QRect chunk = bar.rect;
  // 3 of 7 in a width of 200 gives 600 / 7, cut to 85. Progress below the minimum comes out
  // negative or zero and is not drawn.
  chunk.setWidth(static_cast<int>(bar.rect.width() * (qint64(bar.progress) - bar.minimum) / range));
  if (chunk.width() > 0) paintBox(painter, chunk, filledBox(bar.palette.color(QPalette::Link), 3));
}

}  // namespace orvane::ui
