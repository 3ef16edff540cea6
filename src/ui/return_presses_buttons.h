#pragma once
// Return and Enter use the button in focus, as Space does: Qt gives them to push buttons in dialogs
// only, so "Start Now" or "Generate Plan" ignored the key a keyboard user presses first. In a dialog a
// push button keeps Qt's own handling (it clicks once); a tool button there, such as a row's remove
// button, acts itself rather than passing the key on to the dialog's default button.

class QObject;

namespace orvane::ui {

// The rule as an application event filter (installed by `installQtBehaviour`).
QObject* newReturnPressesButtonsFilter(QObject* parent);

}  // namespace orvane::ui
