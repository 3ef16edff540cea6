/*
 * Fills one named marker in a text, copying the stretches between its occurrences.
 */
#include "i18n/placeholders.h"

namespace orvane {

std::string fillPlaceholder(std::string_view text, std::string_view name, std::string_view value) {
  const std::string marker = "{" + std::string(name) + "}";
  std::string result;
  std::size_t from = 0;
  // The search resumes after the marker in the original text, so a value containing "{n}" is not
  // expanded again.
  for (std::size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, from)) {
    result.append(text.substr(from, at - from)).append(value);
    from = at + marker.size();
  }
  return result.append(text.substr(from));
}

}  // namespace orvane
