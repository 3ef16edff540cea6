#pragma once
// The list of the window's keyboard shortcuts, opened with F1 from anywhere in the window.

class QDialog;
class QWidget;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

// Opens the list over `parent` and returns at once; it closes with Esc or its Close button and gives the
// focus back where it was.
QDialog* showShortcutList(AppScope& scope, QWidget* parent);

}  // namespace orvane::screens
