/*
 * Exercises the main window's shell: moving between pages, fitting the layout to the width, and
 * following changes of language, theme and stored data. Tests act as a user would, by resizing,
 * clicking and pressing keys, or change the app state, and then read widgets found by their object
 * names. The final test needs no window: it measures how navigation labels shrink to fit a given
 * width.
 */
#include <gtest/gtest.h>
#include <QLabel>
#include <QStackedWidget>

#include "app/outside_change_follower.h"
#include "screens/shell/fitted_nav_labels.h"
#include "screens/shell/nav_item.h"
#include "support/records.h"
#include "window_fixture.h"

namespace orvane {
namespace {

using testing::WindowFixture;

TEST(HomeShell, SwitchesLayoutAtExactly900AndKeepsEveryPage) {
  WindowFixture f(1000, 800);
  QWidget* tasks = f.shell().page(ui::Destination::tasks);
  // A mark that lives on the page object itself, in place of real scrolling. If a change of layout
  // built the page anew, the mark would be gone and the pointer compared below would no longer
  // match.
  tasks->setProperty("scrolledTo", 420);
  f.shell().select(ui::Destination::tasks);
  EXPECT_TRUE(f.find<QWidget>("sideBar")->isVisible());

  f.resize(899, 800);
  EXPECT_FALSE(f.find<QWidget>("sideBar")->isVisible());
  EXPECT_TRUE(f.find<QWidget>("bottomNavBar")->isVisible());
  f.resize(900, 800);
  EXPECT_TRUE(f.find<QWidget>("sideBar")->isVisible());
  EXPECT_FALSE(f.find<QWidget>("bottomNavBar")->isVisible());

  EXPECT_EQ(f.shell().selected(), ui::Destination::tasks);
  EXPECT_EQ(f.shell().pages()->currentWidget(), tasks);
  EXPECT_EQ(tasks->property("scrolledTo").toInt(), 420);
}

TEST(HomeShell, ContentIsAtMost1100WideAndCentred) {
  WindowFixture f(2000, 900);
  const QWidget* pages = f.shell().pages();
  EXPECT_EQ(pages->width(), 1100);
  const QWidget* area = pages->parentWidget();
  EXPECT_EQ(area->width(), 2000 - 240);
  // The side bar takes 240 pixels, leaving 1760; the page area is held to 1100, so 330 remain on
  // each side.
  EXPECT_EQ(pages->x(), (area->width() - 1100) / 2);

  f.resize(1000, 900);
  // Here 760 pixels are left, below the limit of 1100, so the page area fills them all.
  EXPECT_EQ(f.shell().pages()->width(), 1000 - 240);
}

TEST(HomeShell, OpensWithThePageInFocusNotAButton) {
  WindowFixture f;
  EXPECT_EQ(QApplication::focusWidget(), f.shell().pages());
}

// Where the focus starts: a screen reader reads the page area by the destination it shows.
TEST(HomeShell, ThePageAreaIsNamedByTheDestinationShownInTheLanguageInEffect) {
  WindowFixture f;
  EXPECT_EQ(f.shell().pages()->accessibleName(), QStringLiteral("Dashboard"));
  f.shell().select(ui::Destination::tasks);
  EXPECT_EQ(f.shell().pages()->accessibleName(), QStringLiteral("Tasks"));
  f.state().setLanguage("es");
  // Needed beside the next check, which would also pass if the page area and the side bar had both
  // stayed in English.
  EXPECT_NE(f.shell().pages()->accessibleName(), QStringLiteral("Tasks"));
  EXPECT_EQ(f.shell().pages()->accessibleName(), f.find<screens::NavItem>("sideBarItem3")->accessibleName());
}

TEST(HomeShell, NavigationByTapAndKeyboard) {
  WindowFixture f;
  QTest::mouseClick(f.find<screens::NavItem>("sideBarItem2"), Qt::LeftButton);
  EXPECT_EQ(f.shell().selected(), ui::Destination::courses);
  EXPECT_TRUE(f.find<screens::NavItem>("sideBarItem2")->isSelected());
  EXPECT_FALSE(f.find<screens::NavItem>("sideBarItem0")->isSelected());
  // Keys count from 1 and pages from 0: Ctrl+5 opens the page at index 4, and Ctrl+6 the one at
  // index 5.
  QTest::keyClick(f.window.get(), Qt::Key_5, Qt::ControlModifier);
  EXPECT_EQ(f.shell().selected(), ui::Destination::progress);
  QTest::keyClick(f.window.get(), Qt::Key_6, Qt::ControlModifier);
  EXPECT_EQ(f.shell().selected(), ui::Destination::settings);
  EXPECT_EQ(f.shell().pages()->currentIndex(), 5);
}

TEST(HomeShell, LanguageAndPaletteSwitchEverythingAtOnce) {
  // The desktop's 24-hour clock is set from the start, so 16:05 must hold in English as well as in
  // Spanish.
  WindowFixture f({.desktopUses24Hour = true});
  EXPECT_EQ(f.scope->timeOfDay(16, 5), QStringLiteral("16:05"));
  f.state().setLanguage("es");
  EXPECT_EQ(f.find<QWidget>("sideBarItem2")->accessibleName(), QStringLiteral("Asignaturas"));
  EXPECT_EQ(f.scope->formatting().number(2.5), "2,5");
  EXPECT_EQ(f.scope->timeOfDay(16, 5), QStringLiteral("16:05"));
  // Qt's own texts too, such as the edit menu of a text field.
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copiar"));
  EXPECT_EQ(f.find<QWidget>("generatePlanButton")->accessibleName(), QStringLiteral("Generar plan"));
  f.state().setThemeMode(ThemeMode::light);
  f.state().setThemeFlavor(AppThemeFlavor::orange);
  // Expected colours are written out as 0xAARRGGBB instead of being read from the theme, so a
  // wrong value in the theme cannot agree with itself.
  EXPECT_EQ(f.scope->theme().scheme.primary, QColor::fromRgba(0xFFB5620B));
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor::fromRgba(0xFFFBF3EA));
  f.state().setThemeMode(ThemeMode::dark);
  f.state().setThemeFlavor(AppThemeFlavor::highContrast);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor::fromRgba(0xFF000000));
  EXPECT_EQ(f.scope->theme().accents.accent, QColor::fromRgba(0xFFFFE500));
  f.state().setLanguage("en");
  // Going back to English must also take Qt's Spanish texts out of use, so that the source text
  // shows again.
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
  EXPECT_EQ(f.scope->timeOfDay(16, 5), QStringLiteral("16:05")) << "the desktop's clock outlives a language";
}

// The window as the program sets it up, with another program writing into its data directory.
TEST(HomeShell, ACourseAnotherProgramAddsShowsOnTheOpenPage) {
  WindowFixture f({.page = ui::Destination::courses});
  new OutsideChangeFollower(f.state(), f.harness.dir.path(), *f.window);
  // Written through a second database handle on the same directory, not through the state, so the
  // window can learn of the course only from the follower.
  AppDatabase::open(f.harness.dir.path())->insertCourse(testing::makeCourse("Geology"));
  const auto shown = [&] {
    for (const QLabel* label : f.shell().page(ui::Destination::courses)->findChildren<QLabel*>())
      if (label->isVisible() && label->text() == QStringLiteral("Geology")) return true;
    return false;
  };
  // The change arrives through the event loop at no fixed moment, so the page is polled, not
  // checked once.
  EXPECT_TRUE(testing::waitUntil(shown));
}

TEST(FittedNavLabels, ShrinksAllLabelsBySameFactorOnlyWhenOneDoesNotFit) {
  QFont style(QStringLiteral("Nunito Sans"));
  style.setPixelSize(12);
  style.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
  const QStringList spanish{QStringLiteral("Inicio"), QStringLiteral("Calendario"),
                            QStringLiteral("Asignaturas"), QStringLiteral("Tareas"),
                            QStringLiteral("Ajustes")};
  // Each of the five labels has ample room at this width, so the factor is exactly 1 and the font
  // stays as it was.
  EXPECT_DOUBLE_EQ(screens::fittedLabelScale(spanish, style, 899), 1.0);
  const double scale = screens::fittedLabelScale(spanish, style, 300);
  EXPECT_LT(scale, 1.0);
  const QFont scaled = screens::scaledLabelFont(style, scale);
  // Five labels share 300 pixels, 60 each, of which 8 are kept free: the longest word must fit in
  // 52. One more pixel is allowed for rounding of the font size.
  EXPECT_LE(QFontMetricsF(scaled).horizontalAdvance(QStringLiteral("Asignaturas")), 300.0 / 5 - 8 + 1);
  EXPECT_NEAR(scaled.letterSpacing(), style.letterSpacing() * scale, 1.0 / 64);  // kept in 1/64 px
  QFont sizeless = style;
  // Setting a point size makes pixelSize() return -1, which leaves nothing to scale, even at a
  // width of 100.
  sizeless.setPointSize(10);  // a style without a pixel size is left alone
  EXPECT_DOUBLE_EQ(screens::fittedLabelScale(spanish, sizeless, 100), 1.0);
}

}  // namespace
}  // namespace orvane
