/*
 * Reduces a theme to a palette name and three packed ARGB colours, so the drawing code needs no
 * theme.
 */
#include "platform/notification_palette.h"

namespace orvane::platform {

NotificationPalette notificationPaletteFromTheme(const ui::Theme& theme, std::string paletteName) {
  return {std::move(paletteName), theme.scheme.primary.rgba(), theme.scheme.surfaceContainerHigh.rgba(),
          theme.scheme.onSurface.rgba()};
}

}  // namespace orvane::platform
