/*
 * Fills, lists and compares the placeholders of localized texts. Filling and listing walk a text
 * the same way, from each opening brace to the next closing one, and stop when no closing brace is
 * left. Filling accepts whatever names the caller passes, while listing counts only those made of
 * ASCII letters, digits and underscores. placeholdersAgree compares the listed names as sets, so
 * order and repetition do not matter.
 */
#include "i18n/placeholders.h"

#include <algorithm>

namespace orvane {

std::string fillPlaceholders(std::string_view text,
                             std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  std::string result;
  // The text before this index has already been dealt with; what follows is still to be copied.
  std::size_t from = 0;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const auto value =
        std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == name; });
    // `from` stays put, so an unknown mark is copied unchanged with the next piece. The search
    // resumes right after this brace, so the {m} in "{a {m}" is still found.
    if (value == values.end()) continue;
    result.append(text.substr(from, open - from)).append(value->second);
    from = close + 1;
    open = close;
  }
  return result.append(text.substr(from));
}

std::string fillPlaceholder(std::string_view text, std::string_view name, std::string_view value) {
  return fillPlaceholders(text, {{name, value}});
}

std::set<std::string, std::less<>> placeholderNames(std::string_view text) {
  std::set<std::string, std::less<>> names;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    const std::string_view name = text.substr(open + 1, close - open - 1);
    if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
          return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        }))
      names.emplace(name);
  }
  // Qt's numbered markers ("%1") count as placeholders too.
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1))
    if (at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') names.emplace(text.substr(at, 2));
  return names;
}

bool placeholdersAgree(std::string_view source, std::string_view sourcePlural,
                       const std::vector<std::string_view>& translations) {
  const bool plural = !sourcePlural.empty();
  auto expected = placeholderNames(source);
  if (plural) {
    expected.merge(placeholderNames(sourcePlural));
    // "n" is dropped from both sides. With the sources "{n} topic" and "{n} topics in {m}", every
    // form of the translation must have {m}.
    expected.erase("n");
  }
  return std::all_of(translations.begin(), translations.end(), [&](std::string_view translation) {
    auto found = placeholderNames(translation);
    if (plural) found.erase("n");
    return found == expected;
  });
}

}  // namespace orvane
