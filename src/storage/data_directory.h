#pragma once

#include <filesystem>

namespace orvane {

// Where the database, the preferences and the notification picture live:
// ${XDG_DATA_HOME:-$HOME/.local/share}/orvane-study. Not created here.
std::filesystem::path defaultDataDirectory();

}  // namespace orvane
