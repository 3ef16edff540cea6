#pragma once
// The look's small controls: scroll bars, the slider, radio indicators and the week's progress bar,
// drawn from the palette and the theme's colours.

#include <QRect>
#include <QStyle>

class QPainter;
class QStyleOption;
class QStyleOptionProgressBar;
class QStyleOptionSlider;

namespace orvane::ui {

struct LookColors;

// A scroll bar 10 pixels across: a rounded handle in a clear groove, no arrow buttons.
inline constexpr int kScrollBarWidth = 10;
inline constexpr int kScrollHandleMinimum = 32;
QRect scrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part);
void paintScrollBar(QPainter& painter, const QStyleOptionSlider& bar, const LookColors& colors);

// A thin track, filled up to a round handle that a focus ring circles.
inline constexpr int kSliderHandle = 18;
QRect sliderPart(const QStyleOptionSlider& slider, QStyle::SubControl part);
void paintSlider(QPainter& painter, const QStyleOptionSlider& slider, const LookColors& colors);

inline constexpr int kRadioIndicator = 18;
void paintRadioIndicator(QPainter& painter, const QStyleOption& option, const LookColors& colors);

void paintProgress(QPainter& painter, const QStyleOptionProgressBar& bar, const LookColors& colors);

}  // namespace orvane::ui
