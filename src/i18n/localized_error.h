#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace orvane {

// The message a screen shows for a failed operation: in English the error's own text form; in
// Spanish the same for the errors that name a record, a file or a backup's record (an unknown id, a
// gone course, used-up ids, a newer or damaged database, a backup's invalid record), one fixed message
// for other malformed backup data, one for a course changed elsewhere, one for each restore that kept
// its records but not its settings, and one for anything else.
std::string localizedError(const std::exception& error, std::string_view languageCode);

// For a command line, where the English details beat a general apology: the Spanish form of an error
// that names what it is about, and otherwise the error's own text form.
std::string localizedErrorOrOwnText(const std::exception& error, std::string_view languageCode);

}  // namespace orvane
