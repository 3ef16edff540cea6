#pragma once
// One widget's box as the look draws it: a fill, an edge, rounded corners and padding around the
// contents, in the order a style sheet's box model has them.

#include <QColor>
#include <QMargins>
#include <QRect>

class QPainter;

namespace orvane::ui {

struct LookBox {
  QColor fill;           // none when invalid
  QColor edge;           // none when invalid or transparent; its widths take room all the same
  QMargins edges;        // the edge's width on each side
  bool doubled = false;  // two lines of a third of the width each, the fill showing between them
  int radius = 0;
  Qt::Edges squareSides;  // sides whose two corners stay square: the inner ends of joined segments
  bool roundTopOnly = false;
  QMargins padding;

  // Where the contents go in a box drawn over `rect`.
  QRect contents(const QRect& rect) const { return rect - edges - padding; }
  // The room the box takes around its contents.
  QMargins room() const { return edges + padding; }
};

// A box filled with `fill` in corners of `radius`.
LookBox filledBox(const QColor& fill, int radius);
// A box with an edge `width` pixels wide all round.
LookBox edgedBox(const QColor& fill, const QColor& edge, int width, int radius);

// `box` drawn over `rect`, antialiased.
void paintBox(QPainter& painter, const QRect& rect, const LookBox& box);

// `color` at `opacity` of its own alpha, rounded to the levels a style sheet's "rgba(…, 0.080)" gives.
QColor faded(const QColor& color, double opacity);

}  // namespace orvane::ui
