#pragma once
// What a keyboard and screen-reader user meets in a window: the controls Tab reaches, in order, and
// the faults of a view: a control or a progress bar without a name, a control whose role says nothing,
// a control Tab never reaches, a key that keeps the focus.

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace orvane::testing {

// The widgets Tab visits in the window of `root`, from the first focusable one under `root`, until the
// focus comes round again. A widget that keeps the focus on Tab is reported in `traps` and stepped over.
std::vector<QWidget*> tabStops(QWidget& root, QStringList* traps = nullptr);

// The faults of the shown controls under `root`, one line each; empty when there are none.
QStringList auditKeyboardAndNames(QWidget& root);

// How a widget is known in a finding: its object name or class, and its accessible name.
QString describe(const QWidget& widget);

}  // namespace orvane::testing
