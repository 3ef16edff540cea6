#pragma once
// Qt's own interface for a tool button clicks it inside the screen reader's call. A button that opens
// a modal question (the recall rating, a delete confirmation) then holds that call until the question
// closes, and the screen reader gives up waiting although the question is on screen. Tool buttons get
// an interface that posts the click instead, as Qt already does for push buttons.

class QAccessibleInterface;
class QObject;
class QString;

namespace orvane::ui {

// The factory Qt asks for every tool button's interface (installed by `installQtBehaviour`).
QAccessibleInterface* toolButtonAccessible(const QString& className, QObject* object);

}  // namespace orvane::ui
