#pragma once
// The application's style: the desktop's, under the application style sheet, drawing what a sheet
// cannot give each widget its own colour for: the filled shapes of pills, badges and course bars.

#include <QProxyStyle>

class QColor;
class QLabel;
class QWidget;

namespace orvane::ui {

class LookStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Over the style the application has now.
  LookStyle();

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  // A padded label's padding is its frame, as a sheet's is: a frame keeps its width whatever the
  // label's size when Qt measures it again (contents margins are reset when the label is smaller).
  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
};

// Makes the application's style the LookStyle, once, before the palette and style sheet are set.
void installLookStyle();

// `widget` drawn filled with `color` at `opacity`, in corners of `radius` (square where they do not fit),
// as a style sheet's rounded background is, to the pixel. For widgets the sheet has no rule for.
void styleFill(QWidget& widget, const QColor& color, double opacity, int radius);

// Room of `vertical` and `horizontal` pixels around a label's text, as a sheet's padding gives.
void padLabel(QLabel& label, int vertical, int horizontal);

}  // namespace orvane::ui
