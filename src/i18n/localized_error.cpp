#include "i18n/localized_error.h"

#include "models/errors.h"

namespace orvane {
namespace {

// The error's own text form is English already; a translation says what happened in fixed words.
const char* translatedMessage(const std::exception& error) {
  if (dynamic_cast<const FormatException*>(&error))
    return N_(
        "This file is not a valid Orvane Study backup. Choose a JSON backup exported from Orvane Study.");
  if (dynamic_cast<const ChangedElsewhereError*>(&error))
    return N_("This course was changed elsewhere (an import or a restore). Nothing was saved.");
  if (const auto* partial = dynamic_cast<const SettingsNotRestoredError*>(&error))
    return partial->availabilityRestored()
               ? N_("The data and the availability were restored, but the planner settings could not be "
                    "saved; "
                    "the previous ones are kept.")
               : N_("The data was restored, but neither the availability nor the planner settings could be "
                    "saved; the previous ones are kept.");
  return N_("The operation could not be completed. Try again.");
}

}  // namespace

std::string localizedError(const std::exception& error, const Catalogue& texts) {
  if (texts.isSource()) return error.what();
  return std::string(texts.i18n(translatedMessage(error)));
}

}  // namespace orvane
