#pragma once
// How screen readers see the bottom navigation bar, which paints its five destinations itself: a tab
// list of five tabs, each with its label, selected or not, and pressable; the tab the arrow keys are on
// is the one in focus.

class QAccessibleInterface;
class QObject;
class QString;

namespace orvane::screens {

class BottomNavBar;

// The factory Qt asks for the bar's interface (installed by `installQtBehaviour`).
QAccessibleInterface* bottomNavAccessible(const QString& className, QObject* object);

// Tells assistive technologies that the arrow keys moved to destination `index`.
void announceFocusedDestination(BottomNavBar& bar, int index);

}  // namespace orvane::screens
