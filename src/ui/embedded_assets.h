#pragma once
// The fonts and icons built into the program (when the set-up script could fetch them).

#include <QColor>
#include <QIcon>
#include <QString>

namespace orvane::ui {

// Registers the embedded "Fraunces" and "Nunito Sans" faces; without them Qt falls back to system fonts.
void loadEmbeddedFonts();

// A Material icon ("dashboard", "school" …) in one colour; a null icon when it was not embedded. The one
// way to an icon: each is drawn once and the same icon (same cache key) is returned after.
QIcon materialIcon(const QString& name, bool filled, const QColor& color, int size = 24);

}  // namespace orvane::ui
