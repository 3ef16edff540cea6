#pragma once
// What the program changes in Qt's own behaviour for every widget: the interfaces assistive
// technologies get for our controls, and the rules that apply to all labels and buttons. The host, the
// gallery and the widget tests install the same, so the window under test is the window the user gets.

namespace orvane {

// Installs it all on the running QApplication, once, before the first widget is built.
void installQtBehaviour();

}  // namespace orvane
