#pragma once
// The picture that goes with an immediate notification, drawn in the colours of the current theme.

#include <cstdint>
#include <filesystem>
#include <string>

namespace orvane {

// What the picture takes from the theme; colours as 0xAARRGGBB.
struct NotificationPalette {
  std::string paletteName;  // the palette's label in the current language, e.g. "Emerald"
  std::uint32_t accentColor = 0;
  std::uint32_t backgroundColor = 0;
  std::uint32_t textColor = 0;
  std::string fontFamily;  // the app's text family
};

class NotificationArtwork {
 public:
  virtual ~NotificationArtwork() = default;

  // Draws the picture and writes it to its file, replacing any earlier one; gives the file's path.
  virtual std::filesystem::path write(const std::string& title, const std::string& body,
                                      const NotificationPalette& palette) = 0;
};

}  // namespace orvane
