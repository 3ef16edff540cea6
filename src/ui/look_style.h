#pragma once
// The application's look: the desktop's style under a proxy that draws every control of ours from the
// palette and the theme (buttons by kind, fields, cards, scroll bars, sliders), and the application
// palette the theme gives. No style sheet: a sheet styles each widget through Qt's slowest path.

#include <QPalette>
#include <QProxyStyle>

#include "ui/look_rules.h"

class QColor;
class QLabel;
class QStyleOptionButton;
class QStyleOptionComboBox;
class QStyleOptionToolButton;
class QWidget;

namespace orvane::ui {

struct Theme;

class LookStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Over the style the application has now.
  LookStyle();

  void setTheme(const Theme& theme);

  void polish(QWidget* widget) override;
  using QProxyStyle::polish;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;
  // A padded label's padding is its frame: a frame keeps its width whatever the label's size when Qt
  // measures it again (contents margins are reset when the label is smaller).
  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override;

 protected:
  // A button's kind set after its first polish still gives it the kind's font and size.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LookState lookOf(const QWidget& widget, const QStyleOption& option) const;
  // Sizes are those of the box without focus: a focus ring never moves what is around it.
  LookState restingLookOf(const QWidget& widget, const QStyleOption& option) const;
  // A surface of ours, a divider or a filled label; false where the desktop's frame is to be drawn.
  bool drawSurface(const QStyleOption& option, QPainter& painter, const QWidget& widget) const;
  bool drawComboListRow(ControlElement element, const QStyleOption& option, QPainter& painter,
                        const QWidget* widget) const;
  void tintChosenRow(QPalette& palette) const;
  void drawPushButton(const QStyleOptionButton& button, QPainter& painter, const QWidget& widget) const;
  void drawToolButton(const QStyleOptionToolButton& button, QPainter& painter, const QWidget& widget) const;
  void drawComboBox(const QStyleOptionComboBox& combo, QPainter& painter, const QWidget& widget) const;
  void drawComboBoxLabel(const QStyleOptionComboBox& combo, QPainter& painter, const QWidget& widget) const;

  LookColors colors_;
};

// The palette of `theme` for the whole application.
QPalette paletteFor(const Theme& theme);

// The application's palette and the style's colours for `theme`, everything drawn again.
void applyLook(const Theme& theme);

// Sets a property the look reads (a kind, a course's colour, an error), and sizes and draws the widget
// again when it changed. Unchanged, it costs nothing, which refreshes of long lists need.
void setLookProperty(QWidget& widget, const char* name, const QVariant& value);

// `widget` drawn filled with `color` at `opacity`, in corners of `radius` (square where they do not fit).
void styleFill(QWidget& widget, const QColor& color, double opacity, int radius);

// Room of `vertical` and `horizontal` pixels around a label's text.
void padLabel(QLabel& label, int vertical, int horizontal);

}  // namespace orvane::ui
