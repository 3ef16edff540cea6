#pragma once
// Qt's own interface for a tool button clicks it inside the screen reader's call. A button that opens
// a modal question (the recall rating, a delete confirmation) then holds that call until the question
// closes, and the screen reader gives up waiting although the question is on screen. Tool buttons get
// an interface that posts the click instead, as Qt already does for push buttons.

namespace orvane::ui {

// Installs the interface for every tool button of the program; calling it again changes nothing.
void postToolButtonPresses();

}  // namespace orvane::ui
