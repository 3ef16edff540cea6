#include <gtest/gtest.h>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardPaths>

#include "ui/colors.h"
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

TEST(AppTheme, TheDropDownArrowIsDrawnIntoTheUsersOwnFolder) {
  WindowFixture f;
  const QString sheet = ui::styleSheetFor(f.scope->theme());
  const QRegularExpressionMatch arrow =
      QRegularExpression(QStringLiteral("url\\(\"([^\"]+)\"\\)")).match(sheet);
  ASSERT_TRUE(arrow.hasMatch());
  const QFileInfo file(arrow.captured(1));
  EXPECT_EQ(file.absolutePath(), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
  EXPECT_TRUE(file.exists());
}

}  // namespace
}  // namespace orvane
