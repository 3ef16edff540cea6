#pragma once
// The notification picture's colours, taken from the theme in effect.

#include <string>

#include "reminders/notification_artwork.h"
#include "ui/theme.h"

namespace orvane::ui {

// `paletteName` is the palette's label in the current language.
NotificationPalette notificationPaletteFromTheme(const Theme& theme, std::string paletteName);

}  // namespace orvane::ui
