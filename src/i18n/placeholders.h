#pragma once
// Localized texts mark the values they take as {name}.

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// `text` with every "{name}" replaced by `value`.
std::string fillPlaceholder(std::string_view text, std::string_view name, std::string_view value);
// `text` with each "{name}" of `values` replaced by its value, in one pass: a value that itself holds
// "{name}" (a course called "{m}") stays as it is.
std::string fillPlaceholders(std::string_view text,
                             std::initializer_list<std::pair<std::string_view, std::string_view>> values);

// The names of the placeholders in `text`: "{name}" gives "name", Qt's "%1" gives "%1".
std::set<std::string, std::less<>> placeholderNames(std::string_view text);

// Whether a translation carries exactly its source's placeholders. A plural entry has `sourcePlural`
// and one translation per form; a form may leave out "{n}" (French writes "1 cours" as English does).
bool placeholdersAgree(std::string_view source, std::string_view sourcePlural,
                       const std::vector<std::string_view>& translations);

}  // namespace orvane
