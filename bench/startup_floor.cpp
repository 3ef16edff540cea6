// The floor of the start-up benchmark: the least a Qt Widgets program pays to put one window of the
// main window's default size on the screen.

#include <QApplication>
#include <QWidget>

#include "platform/first_frame_probe.h"
#include "platform/startup_trace.h"

int main(int argc, char* argv[]) {
  // The same steps as the planner's trace, for the two it shares with it.
  orvane::platform::noteMainEntered();
  QApplication app(argc, argv);
  if (QApplication::arguments().contains(QStringLiteral("--startup-trace")))
    orvane::platform::enableStartupTrace();
  orvane::platform::startupMark("qt");
  QWidget window;
  window.setWindowTitle(QStringLiteral("Floor"));
  window.resize(1280, 800);
  orvane::platform::quitAfterFirstFrame(window);
  window.show();
  return QApplication::exec();
}
