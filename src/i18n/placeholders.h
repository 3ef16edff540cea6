#pragma once
// Localized texts mark the values they take as {name}.

#include <string>
#include <string_view>

namespace orvane {

// `text` with every "{name}" replaced by `value`.
std::string fillPlaceholder(std::string_view text, std::string_view name, std::string_view value);

}  // namespace orvane
