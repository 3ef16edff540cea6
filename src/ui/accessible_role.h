#pragma once
// The role assistive technologies announce for a control of our own that Qt can only call a generic
// pane (a card that opens its editor, a painted day cell). Such a control also offers the "press"
// action, which acts as Enter does, so a screen reader can activate it without the keyboard focus.

#include <QAccessible>

class QWidget;

namespace orvane::ui {

void setAccessibleRole(QWidget& widget, QAccessible::Role role);

// The factory Qt asks for such a control's interface (installed by `installQtBehaviour`).
QAccessibleInterface* accessibleWithRole(const QString& className, QObject* object);

}  // namespace orvane::ui
