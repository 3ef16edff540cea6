#pragma once
// The question asked before a destructive action: its only yes is a filled button in the error colour.

#include <QString>

class QDialog;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace orvane {
class AppScope;
}

namespace orvane::ui {

// True when the user pressed `yes`; the safe answer (`no`, "Cancel" when empty), Esc or closing the
// dialog answer false.
bool confirmDestructive(AppScope& scope, QWidget* parent, const QString& title, const QString& text,
                        const QString& yes, const QString& no = {});

// For questions with answers of their own: a dialog with the title as its heading and the text under
// it, whose layout takes the answers next.
QDialog* makeQuestionDialog(QWidget* parent, const QString& title, const QString& text);
QVBoxLayout& questionLayout(QDialog& dialog);
// An answer that destroys something: filled in the error colour.
void styleDestructiveAnswer(QPushButton& button);

}  // namespace orvane::ui
