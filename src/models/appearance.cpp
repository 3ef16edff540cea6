/*
 * Converts the theme mode and palette to their stored names and back. Each enum has one table that
 * serves both directions, so writing and reading cannot disagree.
 */
#include "models/appearance.h"

#include "models/name_table.h"

namespace orvane {
namespace {

// These names are stored data: after renaming one, a state saved with the old name no longer finds
// its value.
constexpr NameTable<ThemeMode, 3> kModes{
    {{ThemeMode::system, "system"}, {ThemeMode::light, "light"}, {ThemeMode::dark, "dark"}}};
constexpr NameTable<AppThemeFlavor, 3> kFlavors{{{AppThemeFlavor::emerald, "emerald"},
                                                 {AppThemeFlavor::orange, "orange"},
                                                 {AppThemeFlavor::highContrast, "highContrast"}}};

}  // namespace

std::string_view nameOf(ThemeMode mode) {
  return nameIn(kModes, mode);
}
std::string_view nameOf(AppThemeFlavor flavor) {
  return nameIn(kFlavors, flavor);
}
std::optional<ThemeMode> themeModeByName(std::string_view name) {
  return valueIn(kModes, name);
}
std::optional<AppThemeFlavor> themeFlavorByName(std::string_view name) {
  return valueIn(kFlavors, name);
}

}  // namespace orvane
