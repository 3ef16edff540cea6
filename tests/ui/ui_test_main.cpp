// Runs the widget tests offscreen inside one QApplication.

#include <gtest/gtest.h>
#include <QApplication>

#include "ui/embedded_assets.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  orvane::ui::loadEmbeddedFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
