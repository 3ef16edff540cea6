/*
 * Fills the palette by position with three theme colours as packed 32-bit ARGB values and the text
 * font family.
 */
#include "ui/notification_palette.h"

#include "ui/text_styles.h"

namespace orvane::ui {

NotificationPalette notificationPaletteFromTheme(const Theme& theme, std::string paletteName) {
  return {std::move(paletteName), theme.scheme.primary.rgba(), theme.scheme.surfaceContainerHigh.rgba(),
          theme.scheme.onSurface.rgba(), kTextFamily};
}

}  // namespace orvane::ui
