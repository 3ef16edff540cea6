#pragma once
// What the window says after an undo or a redo, in the user's language.

#include <string>
#include <string_view>

#include "i18n/catalogue.h"
#include "state/change_history.h"

namespace orvane {

// "Undone: marked done." after an undo (`undo` true) that was done; "Nothing to undo." when there was
// nothing; and why not, when it was refused. The same for a redo.
std::string historyStepMessage(const HistoryStep& step, bool undo, const Catalogue& texts);

}  // namespace orvane
