#pragma once
// The compiled catalogues built into the program (generated at build time from po/*.po).

#include <span>
#include <string_view>

namespace orvane {

// The languages with a catalogue, in the order the interface offers them.
std::span<const std::string_view> embeddedCatalogueLanguages();

// The bytes of the .mo file of `languageCode`; empty when there is none.
std::string_view embeddedCatalogue(std::string_view languageCode);

}  // namespace orvane
