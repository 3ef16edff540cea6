/*
 * Paints a LookBox in two passes: the fill over the whole outline, then the edge on top of it. One
 * outline routine shapes the fill, the ring and the clip alike, so they follow the same rule for
 * which corners are square. The builders give the common boxes, and faded makes translucent
 * colours for them.
 */
#include "ui/look_box.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace orvane::ui {

namespace {

bool shows(const QColor& color) {
  // An invalid QColor still reports full alpha, so the alpha test alone would let it through.
  return color.isValid() && color.alpha() > 0;
}

// The outline of `rect` with the box's corners; a corner too big for the rectangle stays square, as a
// sheet leaves it.
QPainterPath outline(const QRectF& rect, const LookBox& box, qreal radius) {
  QPainterPath path;
  if (radius <= 0 || 2 * radius > rect.width() || 2 * radius > rect.height()) {
    path.addRect(rect);
    return path;
  }
  const bool squareLeft = box.squareSides & Qt::LeftEdge;
  const bool squareRight = box.squareSides & Qt::RightEdge;
  const bool squareBottom = box.roundTopOnly;
  if (!squareLeft && !squareRight && !squareBottom) {
    path.addRoundedRect(rect, radius, radius);
    return path;
  }
  // The path runs clockwise from the top left. Each arcTo first joins the current point to its
  // arc's start, and a sweep of -90 turns clockwise.
  const qreal d = 2 * radius;
  const qreal l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  path.moveTo(l + (squareLeft ? 0 : radius), t);
  if (squareRight) {
    path.lineTo(r, t);
  } else {
    path.lineTo(r - radius, t);
    path.arcTo(r - d, t, d, d, 90, -90);
  }
  if (squareRight || squareBottom) {
    path.lineTo(r, b);
  } else {
    path.lineTo(r, b - radius);
    path.arcTo(r - d, b - d, d, d, 0, -90);
  }
  if (squareLeft || squareBottom) {
    path.lineTo(l, b);
  } else {
    path.lineTo(l + radius, b);
    path.arcTo(l, b - d, d, d, -90, -90);
  }
  if (squareLeft) {
    path.lineTo(l, t);
  } else {
    path.lineTo(l, t + radius);
    path.arcTo(l, t, d, d, 180, -90);
  }
  path.closeSubpath();
  return path;
}

// The inner line of a doubled edge: its corners follow the outer line's, two widths in.
LookBox inner(const LookBox& box, qreal line) {
  LookBox result = box;
  result.radius = static_cast<int>(std::lround(box.radius - 2 * line));
  return result;
}

void strokeRing(QPainter& painter, const QRectF& rect, const LookBox& box, qreal width) {
  const qreal half = width / 2;
  QPen pen(box.edge, width);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The pen straddles its path: width 2 and radius 14 give a path one pixel in with radius 13, so
  // the stroke's outer side lies on the rectangle with radius 14.
  painter.drawPath(
      outline(rect.adjusted(half, half, -half, -half), box, std::max<qreal>(0, box.radius - half)));
}

// The edge over `area`: a uniform ring (doubled or not), or widths filled inside the rounded outline where
// the sides differ (a bar on one side).
void paintEdges(QPainter& painter, const QRectF& area, const LookBox& box) {
  const QMargins& e = box.edges;
  const bool uniform = e.left() == e.top() && e.top() == e.right() && e.right() == e.bottom();
  if (!uniform) {
    painter.setClipPath(outline(area, box, box.radius));
    QPainterPath ring;
    ring.addRect(area);
    // Under the path's odd-even fill the second rectangle is a hole: a left margin of 3 and no
    // others leaves a strip of 3 pixels.
    ring.addRect(area.adjusted(e.left(), e.top(), -e.right(), -e.bottom()));
    painter.fillPath(ring, box.edge);
    return;
  }
  // A pen of width 0 would still draw a hairline.
  if (e.left() == 0) return;
  if (!box.doubled) {
    strokeRing(painter, area, box, e.left());
    return;
  }
  // A width of 6 gives lines from 0 to 2 and from 4 to 6 pixels in.
  const qreal line = e.left() / 3.0;
  strokeRing(painter, area, box, line);
  strokeRing(painter, area.adjusted(2 * line, 2 * line, -2 * line, -2 * line), inner(box, line), line);
}

}  // namespace

LookBox filledBox(const QColor& fill, int radius) {
  LookBox box;
  box.fill = fill;
  box.radius = radius;
  return box;
}

LookBox edgedBox(const QColor& fill, const QColor& edge, int width, int radius) {
  LookBox box = filledBox(fill, radius);
  box.edge = edge;
  box.edges = QMargins(width, width, width, width);
  return box;
}

void paintBox(QPainter& painter, const QRect& rect, const LookBox& box) {
  // The matching restore also drops the clip that paintEdges may set.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area(rect);
  if (shows(box.fill)) painter.fillPath(outline(area, box, box.radius), box.fill);
  if (shows(box.edge)) paintEdges(painter, area, box);
  painter.restore();
}

QColor faded(const QColor& color, double opacity) {
  // Rounded to thousandths, then cut to a whole level: 0.08 of an opaque colour is 20.4, stored as
  // 20.
  const double alpha = std::round(color.alphaF() * opacity * 1000.0) / 1000.0;
  QColor result = color;
  result.setAlpha(static_cast<int>(alpha * 255.0));
  return result;
}

}  // namespace orvane::ui
