#pragma once
// The one way a text of the core (UTF-8) becomes a text of the widgets.

#include <QString>
#include <string_view>

namespace orvane {

inline QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace orvane
