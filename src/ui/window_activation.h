#pragma once
// The program coming back to the front. What a screen shows may depend on the clock (a task turning
// overdue, today's plan); it looks again then rather than polling.

#include <QObject>

namespace orvane::ui {

class WindowActivation : public QObject {
  Q_OBJECT

 public:
  // The one watcher of the application, made on first use and kept until the application ends.
  static WindowActivation& instance();

 Q_SIGNALS:
  // One of the program's windows became the active one after none was.
  void becameActive();

 private:
  explicit WindowActivation(QObject* parent);

  bool active_;
};

}  // namespace orvane::ui
