#pragma once
// Telling assistive technologies of something that appeared without taking the focus: the message bar,
// an error under a field. A screen reader reads the widget's accessible name when it is announced.

#include <QString>

class QWidget;

namespace orvane::ui {

void announce(QWidget& widget);

// The accessible name of the last widget announced. For tests: without an assistive technology
// listening (offscreen), Qt passes no accessibility event on.
QString lastAnnouncement();

}  // namespace orvane::ui
