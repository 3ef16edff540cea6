// The floor of the start-up benchmark: the least a Qt Widgets program pays to put one window of the
// main window's default size on the screen.

#include <QApplication>
#include <QWidget>

#include "platform/first_frame_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Floor"));
  window.resize(1280, 800);
  orvane::platform::quitAfterFirstFrame(window);
  window.show();
  return QApplication::exec();
}
