#pragma once
// The Cancel and OK row that the app's dialogs end with.

class QDialog;
class QDialogButtonBox;

namespace orvane {
class AppScope;
}

namespace orvane::ui {

// A row of text buttons wired to the dialog's reject and accept.
QDialogButtonBox* cancelOkButtons(AppScope& scope, QDialog& dialog);

}  // namespace orvane::ui
