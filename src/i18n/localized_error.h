#pragma once

#include <exception>
#include <string>

#include "i18n/catalogue.h"

namespace orvane {

// The message a screen shows for a failed operation: in English the error's own text form; in a
// translation the same sentence for the errors that name a record or a file (an unknown id, a gone
// record, used-up ids, a newer or damaged database, a backup's invalid record), one fixed message for
// other malformed backup data, one for a course changed elsewhere, one for each restore that kept its
// records but not its settings, and one for anything else.
std::string localizedError(const std::exception& error, const Catalogue& texts);

// For a command line, where the English details beat a general apology: the translation of an error
// that names what it is about, and otherwise the error's own text form.
std::string localizedErrorOrOwnText(const std::exception& error, const Catalogue& texts);

}  // namespace orvane
