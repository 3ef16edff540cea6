#include <gtest/gtest.h>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>

#include "ui/colors.h"
#include "ui/embedded_assets.h"
#include "ui/style_sheet.h"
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
  across.ensurePolished();
  down.ensurePolished();
  EXPECT_EQ(across.maximumHeight(), 1);
  EXPECT_EQ(down.maximumWidth(), 1);
}

TEST(AppTheme, TheDropDownArrowIsDrawnByTheProgramWithNoFileWritten) {
  WindowFixture f;
  for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
    f.state().setThemeMode(mode);
    const QString sheet = ui::styleSheetFor(f.scope->theme());
    const QRegularExpressionMatch arrow =
        QRegularExpression(QStringLiteral("down-arrow \\{ image: url\\(\"([^\"]+)\"\\)")).match(sheet);
    ASSERT_TRUE(arrow.hasMatch());
    EXPECT_FALSE(QFileInfo::exists(arrow.captured(1)));
    const QImage drawn = QIcon(arrow.captured(1)).pixmap(18, 18).toImage();
    const QImage expected =
        ui::materialIcon(QStringLiteral("expand_more"), false, f.scope->theme().scheme.onSurfaceVariant, 18)
            .pixmap(18, 18)
            .toImage();
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(drawn, expected);
  }
}

}  // namespace
}  // namespace orvane
