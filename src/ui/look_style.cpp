#include "ui/look_style.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

namespace orvane::ui {

namespace {

const char* const kFillColor = "orvaneFill";
const char* const kFillRadius = "orvaneFillRadius";
const char* const kPadding = "orvanePadding";

void fillShape(QPainter& painter, const QRect& rect, const QColor& color, int radius) {
  QPainterPath path;
  // A sheet leaves corners square that take more than half a side.
  if (radius > 0 && 2 * radius <= rect.width() && 2 * radius <= rect.height())
    path.addRoundedRect(QRectF(rect), radius, radius);
  else
    path.addRect(QRectF(rect));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(path, color);
  painter.restore();
}

}  // namespace

LookStyle::LookStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void LookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
  if (element == CE_ShapedFrame && widget) {
    const QVariant fill = widget->property(kFillColor);
    if (fill.isValid())
      // The whole widget, as a sheet's background: the frame's rectangle leaves out the contents margins.
      fillShape(*painter, widget->rect(), fill.value<QColor>(), widget->property(kFillRadius).toInt());
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

QRect LookStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
  if (element == SE_ShapedFrameContents && widget)
    if (const QVariant padding = widget->property(kPadding); padding.isValid())
      return option->rect.marginsRemoved(padding.value<QMargins>());
  return QProxyStyle::subElementRect(element, option, widget);
}

void installLookStyle() {
  // The application owns its style: the pointer clears with it.
  static QPointer<LookStyle> installed;
  if (installed) return;
  installed = new LookStyle;
  QApplication::setStyle(installed);
}

void styleFill(QWidget& widget, const QColor& color, double opacity, int radius) {
  // The alpha a sheet makes of "rgba(…, 0.180)": rounded to three places, then cut to a whole level.
  const double alpha = std::round(color.alphaF() * opacity * 1000.0) / 1000.0;
  QColor fill = color;
  fill.setAlpha(static_cast<int>(alpha * 255.0));
  if (widget.property(kFillColor).value<QColor>() == fill && widget.property(kFillRadius).toInt() == radius)
    return;
  widget.setProperty(kFillColor, fill);
  widget.setProperty(kFillRadius, radius);
  widget.update();
}

void padLabel(QLabel& label, int vertical, int horizontal) {
  const QMargins padding(horizontal, vertical, horizontal, vertical);
  if (label.property(kPadding).value<QMargins>() == padding) return;
  label.setProperty(kPadding, QVariant::fromValue(padding));
  // Measures the frame again.
  label.setFrameStyle(label.frameStyle());
}

}  // namespace orvane::ui
