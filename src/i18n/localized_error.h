#pragma once

#include <exception>
#include <string>

#include "i18n/catalogue.h"

namespace orvane {

// The message a screen shows for a failed operation: in English the error's own text form; in a
// translation one fixed message for malformed backup data, one for a course changed elsewhere, one
// for each restore that kept its records but not its settings, and one for anything else.
std::string localizedError(const std::exception& error, const Catalogue& texts);

}  // namespace orvane
