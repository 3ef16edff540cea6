/*
 * Loads the whole compiled pseudo-language catalogue into memory, byte for byte, for texts() to
 * build a catalogue from.
 */
#include "pseudo_language.h"

#include <fstream>
#include <iterator>

namespace orvane::gallery {

PseudoLanguage::PseudoLanguage() {
  std::ifstream in(ORVANE_PSEUDO_CATALOGUE, std::ios::binary);
  catalogue.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace orvane::gallery
