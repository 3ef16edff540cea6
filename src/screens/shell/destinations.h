#pragma once
// The five destinations of the home shell, in the order that fixes their index.

#include <QString>
#include <array>

namespace orvane {
class AppScope;
}

namespace orvane::screens {

struct Destination {
  QString icon;  // Material icon name; outlined when not selected, filled when selected
  QString label;
};

inline constexpr int kDestinationCount = 5;

// Labels in the language in effect.
std::array<Destination, kDestinationCount> destinations(const AppScope& scope);

}  // namespace orvane::screens
