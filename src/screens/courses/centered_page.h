#pragma once
// The content of a scrolling page: at most `maxWidth` wide, centred, and as tall as it needs, so that
// the scroll area scrolls it rather than squeezing it.

class QWidget;

namespace orvane::screens {

QWidget* centeredPage(QWidget* content, int maxWidth);

}  // namespace orvane::screens
