#pragma once
// The colour palettes' names and descriptions as the settings show them.

#include <string_view>
#include "i18n/catalogue.h"

#include "models/appearance.h"

namespace orvane {

std::string_view localizedLabel(AppThemeFlavor flavor, const Catalogue& texts);
std::string_view localizedDescription(AppThemeFlavor flavor, const Catalogue& texts);

}  // namespace orvane
