#pragma once
// On Linux, Qt names a combo box by its current text and leaves the label to a relation. Orca reads
// the label, then looks for the value in the selected item of the combo's list, which Qt does not
// report, and says nothing: "Session length combo box." Combo boxes get an interface that also offers
// the shown value as read-only text, where Orca finds it: "Session length combo box 50 min".

class QAccessibleInterface;
class QObject;
class QString;

namespace orvane::ui {

// The factory Qt asks for every combo box's interface (installed by `installQtBehaviour`).
QAccessibleInterface* comboBoxAccessible(const QString& className, QObject* object);

}  // namespace orvane::ui
