#pragma once
// How the navigation shows each destination of the home shell, in the order of `ui::kDestinations`.

#include <QString>
#include <array>

#include "ui/destination.h"

namespace orvane {
class AppScope;
}

namespace orvane::screens {

struct NavEntry {
  QString icon;  // Material icon name; outlined when not selected, filled when selected
  QString label;
};

inline constexpr int kDestinationCount = static_cast<int>(ui::kDestinations.size());

// Labels in the language in effect.
std::array<NavEntry, kDestinationCount> navEntries(const AppScope& scope);

}  // namespace orvane::screens
