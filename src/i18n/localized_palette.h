#pragma once
// The colour palettes' names and descriptions as the settings show them.

#include <string_view>

#include "models/appearance.h"

namespace orvane {

std::string_view localizedLabel(AppThemeFlavor flavor, std::string_view languageCode);
std::string_view localizedDescription(AppThemeFlavor flavor, std::string_view languageCode);

}  // namespace orvane
