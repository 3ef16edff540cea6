/*
 * Checks that plain Qt widgets in the fixture window take their colours and sizes from the app's
 * style and theme. The two colour tests switch between light and dark through the app state, let
 * the event loop run so the change reaches the widgets, and then compare with the theme read from
 * the scope. Hints are judged by the palette, buttons and arrows by the pixels they draw.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "ui/colors.h"
#include "ui/embedded_assets.h"
#include "ui/look_style.h"
#include "window_fixture.h"

namespace orvane {
namespace {

using testing::WindowFixture;

TEST(AppTheme, FieldHintsAreTheMutedTextAt65Percent) {
  WindowFixture f;
  for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
    f.state().setThemeMode(mode);
    QLineEdit edit(f.window.get());
    edit.setPlaceholderText(QStringLiteral("e.g. Integrals"));
    edit.show();
    QApplication::processEvents();
    EXPECT_EQ(edit.palette().color(QPalette::PlaceholderText).rgba(),
              ui::withOpacity(f.scope->theme().scheme.onSurfaceVariant, 0.65).rgba());
  }
}

TEST(AppTheme, DividersTakeOnePixelEitherWay) {
  WindowFixture f;
  QFrame across(f.window.get());
  across.setFrameShape(QFrame::HLine);
  QFrame down(f.window.get());
  down.setFrameShape(QFrame::VLine);
  // Neither frame is shown, so polishing is forced; the one-pixel limits are read straight after
  // it.
  across.ensurePolished();
  down.ensurePolished();
  EXPECT_EQ(across.maximumHeight(), 1);
  EXPECT_EQ(down.maximumWidth(), 1);
}

// The style reads the theme's colours when it draws: a change of theme must reach what is on screen.
TEST(AppTheme, ButtonsAndArrowsAreDrawnInTheThemeInEffect) {
  WindowFixture f;
  QPushButton button(QStringLiteral("Generate"), f.window.get());
  button.setProperty("variant", QStringLiteral("filled"));
  QComboBox choice(f.window.get());
  choice.addItem(QStringLiteral("Calculus"));
  button.show();
  choice.show();
  for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
    f.state().setThemeMode(mode);
    QApplication::processEvents();
    const ui::Theme& theme = f.scope->theme();
    // Three pixels below the top edge at mid-width lies above the caption, so the sample is the
    // fill and not a letter.
    EXPECT_EQ(button.grab().toImage().pixelColor(button.width() / 2, 3), theme.scheme.primary);
    const QImage field = choice.grab().toImage();
    // Only the rightmost 22 pixels are searched, so the item's text at the left cannot pass for
    // the arrow. One exact match is enough, because smoothed edges blend into other colours.
    const QImage arrow = field.copy(field.width() - 22, 0, 22, field.height());
    bool arrowSeen = false;
    for (int y = 0; y < arrow.height() && !arrowSeen; ++y)
      for (int x = 0; x < arrow.width() && !arrowSeen; ++x)
        arrowSeen = arrow.pixelColor(x, y) == theme.scheme.onSurfaceVariant;
    EXPECT_TRUE(arrowSeen) << "no arrow in the drop-down of the "
                           << (mode == ThemeMode::light ? "light" : "dark") << " theme";
  }
}

}  // namespace
}  // namespace orvane
