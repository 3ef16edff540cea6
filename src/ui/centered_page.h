#pragma once
// The content of a scrolling page: at most `maxWidth` wide, centred, at least `sideMargin` from either
// edge, and as tall as it needs, so that the scroll area scrolls it rather than squeezing it.

class QWidget;

namespace orvane::ui {

QWidget* centeredPage(QWidget* content, int maxWidth, int sideMargin = 0);

}  // namespace orvane::ui
