/*
 * Runs a callback once a window has painted for the first time, and prints moments for timing the
 * start. afterFirstFrame() installs a one-shot event filter; quitAfterFirstFrame() uses it to
 * print the moment and end the program.
 */
#include "platform/first_frame_probe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace orvane::platform {
namespace {

class FirstFrameProbe : public QObject {
 public:
  // The window is the parent, so a probe whose window never paints is freed with it.
  FirstFrameProbe(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && then_) {
      watched->removeEventFilter(this);
      // Painting ends with the flush to the screen; a zero timer runs once that is done.
      QTimer::singleShot(0, this, [this] {
        // Moved to a local because the callback may destroy the window, and this probe with it,
        // while it is still running.
        std::function<void()> then = std::move(then_);
        deleteLater();
        then();
      });
    }
    // Passes the event on, so the window still paints normally.
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> then_;
};

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then) {
  window.installEventFilter(new FirstFrameProbe(window, std::move(then)));
}

void printMoment(const char* label) {
  printMoment(label, std::chrono::steady_clock::now());
}

void printMoment(const char* label, std::chrono::steady_clock::time_point at) {
  const auto sinceEpoch = at.time_since_epoch();
  std::printf(
      "%s %lld\n", label,
      static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count()));
  // Output to a pipe is buffered; flushing lets a waiting reader see the line at once.
  std::fflush(stdout);
}

void quitAfterFirstFrame(QWidget& window) {
  afterFirstFrame(window, [] {
    printMoment("first-frame");
    QApplication::quit();
  });
}

}  // namespace orvane::platform
