#pragma once
// The question an editor asks before it closes with changes that were not saved.

class QWidget;

namespace orvane {
class AppScope;
}

namespace orvane::ui {

// True when the user chose to discard; "Keep editing" (which has the focus), Esc or closing the
// dialog answer false.
bool confirmDiscardChanges(AppScope& scope, QWidget* parent);

}  // namespace orvane::ui
