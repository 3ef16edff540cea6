# Writes a source holding each compiled catalogue as bytes, and the list of its languages.
set(arrays "")
set(cases "")
set(names "")
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
foreach(language IN LISTS LANGUAGES)
  file(READ "${MO_DIR}/${language}.mo" bytes HEX)
  string(LENGTH "${bytes}" length)
  math(EXPR length "${length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
  string(APPEND arrays "constexpr char k_${language}[] = {${bytes}};\n")
  string(APPEND cases "  if (languageCode == \"${language}\") return {k_${language}, ${length}};\n")
  string(APPEND names ", \"${language}\"")
endforeach()
list(LENGTH LANGUAGES count)
math(EXPR count "${count} + 1")
file(WRITE "${OUTPUT}.new" "// Generated from po/*.po at build time.
#include \"i18n/embedded_catalogues.h\"

#include <array>

namespace orvane {
namespace {
${arrays}
constexpr std::array<std::string_view, ${count}> kLanguages{\"en\"${names}};
}  // namespace

std::span<const std::string_view> embeddedCatalogueLanguages() {
  return kLanguages;
}

std::string_view embeddedCatalogue(std::string_view languageCode) {
${cases}  return {};
}

}  // namespace orvane
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
