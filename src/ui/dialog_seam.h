#pragma once
// Modal questions (confirmations, the recall rating, pickers, file dialogs) ask through here, so a
// test can answer the next ones in advance and read what was asked. With no answer queued the real
// dialog is shown.

#include <QString>
#include <QVariant>
#include <optional>

namespace orvane::ui {

// What a dialog answered: a value, or nothing when it was dismissed.
using DialogAnswer = std::optional<QVariant>;

// Called by a dialog's wrapper before it shows the dialog: records `asked` (its title and text) and
// hands out the answer a test queued, if there is one; then the dialog must not be shown.
std::optional<DialogAnswer> takeQueuedDialogAnswer(const QString& asked);

// For tests: the next dialog answers `answer` (nothing = dismissed) without showing.
void queueDialogAnswer(DialogAnswer answer);
// For tests: what the last dialog asked, and how many queued answers are left.
QString lastDialogAsked();
int queuedDialogAnswers();
void clearDialogAnswers();

}  // namespace orvane::ui
