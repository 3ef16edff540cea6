/*
 * Draws notification cards in the dark emerald palette and judges them by their pixels. Exact
 * colours are compared at a few points; for text, a test asks only whether a rectangle holds
 * anything but background, so the shapes of the letters do not matter. The last tests go through
 * the class that writes the card to a PNG file and read that file back, or give it a directory it
 * cannot use.
 */
#include "platform/painted_notification_artwork.h"

#include <gtest/gtest.h>
#include <QImage>
#include <fstream>

#include "support/temp_dir.h"
#include "ui/notification_palette.h"

namespace orvane {
namespace {

using platform::drawNotificationArtwork;
using platform::PaintedNotificationArtwork;

// Built on use: the theme's tables are static data of another file, not ready before main().
NotificationPalette emeraldDark() {
  return ui::notificationPaletteFromTheme(ui::buildAppTheme(ui::Brightness::dark, AppThemeFlavor::emerald),
                                          "Emerald");
}

// Whether any pixel of `area` differs from the card's background.
bool drawsIn(const QImage& image, const QRect& area) {
  // Taken once, since each call builds the theme anew.
  const QRgb background = emeraldDark().backgroundColor;
  // QRect's bottom and right are the last row and column inside it, so they are included: a top of
  // 42 and a height of 20 end at 61.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) != background) return true;
  return false;
}

// Positions on the 600 by 260 card. The title's rows end at 165 and the body's begin at 188, so
// text in one is not counted for the other.
const QRect kHeaderArea{42, 42, 460, 20};
const QRect kTitleArea{42, 86, 460, 80};
const QRect kBodyArea{42, 188, 516, 50};

TEST(NotificationArtworkTest, PaletteTakesPrimarySurfaceContainerHighAndOnSurface) {
  EXPECT_EQ(emeraldDark().paletteName, "Emerald");
  EXPECT_EQ(emeraldDark().accentColor, 0xFF3DDC84);
  EXPECT_EQ(emeraldDark().backgroundColor, 0xFF262C28);
  EXPECT_EQ(emeraldDark().textColor, 0xFFE4EAE6);
}

TEST(NotificationArtworkTest, CardWithRoundedCornersAndTheAccentCircle) {
  const QImage image =
      drawNotificationArtwork(QStringLiteral("5 min left"), QStringLiteral("Next: Physics"), emeraldDark());

  EXPECT_EQ(image.size(), QSize(600, 260));
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(599, 259)), 0);
  // This point lies within the title's area, so it is background only while the short title leaves
  // it free.
  EXPECT_EQ(image.pixel(300, 130), emeraldDark().backgroundColor);
  EXPECT_EQ(image.pixel(526, 72), emeraldDark().accentColor);
  // Background 44 pixels below the accent's centre means the circle's radius is smaller than that.
  EXPECT_EQ(image.pixel(526, 72 + 44), emeraldDark().backgroundColor);
}

TEST(NotificationArtworkTest, BodyLineOnlyWhenThereIsABody) {
  const QImage withBody =
      drawNotificationArtwork(QStringLiteral("5 min left"), QStringLiteral("Next: Physics"), emeraldDark());
  const QImage withoutBody = drawNotificationArtwork(QStringLiteral("5 min left"), QString(), emeraldDark());

  for (const QImage& image : {withBody, withoutBody}) {
    EXPECT_TRUE(drawsIn(image, kHeaderArea));
    EXPECT_TRUE(drawsIn(image, kTitleArea));
  }
  EXPECT_TRUE(drawsIn(withBody, kBodyArea));
  EXPECT_FALSE(drawsIn(withoutBody, kBodyArea));
}

TEST(NotificationArtworkTest, LongTitleStaysAboveTheBody) {
  // 24 characters six times over make 144. The body stays empty, so anything drawn in its area
  // comes from the title.
  const QString longTitle = QStringLiteral("A remarkably long title ").repeated(6);
  const QImage image = drawNotificationArtwork(longTitle, QString(), emeraldDark());

  EXPECT_FALSE(drawsIn(image, kBodyArea));
}

TEST(NotificationArtworkTest, WrittenAsPngInTheDataDirectoryReplacingTheLastOne) {
  testing::TempDir dir;
  PaintedNotificationArtwork artwork(dir.path());

  artwork.write("5 min left", "Next: Physics", emeraldDark());
  const std::filesystem::path path = artwork.write("1 min left", "", emeraldDark());

  EXPECT_EQ(path, dir.path() / "orvane-notification.png");
  QImage written;
  ASSERT_TRUE(written.load(QString::fromStdString(path.string()), "PNG"));
  EXPECT_EQ(written.size(), QSize(600, 260));
  // The first card had a body, so an empty area shows that the second one replaced it.
  EXPECT_FALSE(drawsIn(written.convertToFormat(QImage::Format_ARGB32), kBodyArea));
}

TEST(NotificationArtworkTest, UnwritableDirectoryRaises) {
  testing::TempDir dir;
  // A file in the directory's place makes writing fail even for root, whom permission bits would
  // not stop.
  std::ofstream(dir.path() / "file") << "not a directory";
  PaintedNotificationArtwork artwork(dir.path() / "file");

  EXPECT_THROW(artwork.write("5 min left", "", emeraldDark()), std::runtime_error);
}

}  // namespace
}  // namespace orvane
