#pragma once
// The question asked before a destructive action: its only yes is a filled button in the error colour.

#include <QString>

class QWidget;

namespace orvane {
class AppScope;
}

namespace orvane::ui {

// True when the user pressed `yes`; the safe answer (`no`, "Cancel" when empty), Esc or closing the
// dialog answer false.
bool confirmDestructive(AppScope& scope, QWidget* parent, const QString& title, const QString& text,
                        const QString& yes, const QString& no = {});

}  // namespace orvane::ui
