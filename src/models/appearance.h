#pragma once
// The appearance choices kept with the state: theme mode and colour palette, stored by name.

#include <optional>
#include <string_view>

namespace orvane {

enum class ThemeMode { system, light, dark };
enum class AppThemeFlavor { emerald, orange, highContrast };

std::string_view nameOf(ThemeMode mode);
std::string_view nameOf(AppThemeFlavor flavor);

// Nothing when the name matches no value exactly.
std::optional<ThemeMode> themeModeByName(std::string_view name);
std::optional<AppThemeFlavor> themeFlavorByName(std::string_view name);

}  // namespace orvane
