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
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Painting ends with the flush to the screen; a zero timer runs once that is done.
      QTimer::singleShot(0, this, &FirstFrameProbe::report);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void report() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first-frame %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    QApplication::quit();
  }

  bool seen_ = false;
};

}  // namespace

void quitAfterFirstFrame(QWidget& window) {
  window.installEventFilter(new FirstFrameProbe(&window));
}

}  // namespace orvane::platform
