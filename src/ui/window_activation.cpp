/*
 * Reduces the application's state changes to one signal, sent only on the step from not active to
 * active.
 */
#include "ui/window_activation.h"

#include <QGuiApplication>

namespace orvane::ui {

WindowActivation& WindowActivation::instance() {
  // The application object must exist before the first call: it becomes the parent and deletes the
  // watcher.
  static WindowActivation* const watcher = new WindowActivation(QCoreApplication::instance());
  return *watcher;
}

WindowActivation::WindowActivation(QObject* parent)
    : QObject(parent), active_(QGuiApplication::applicationState() == Qt::ApplicationActive) {
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    const bool active = state == Qt::ApplicationActive;
    if (active && !active_) Q_EMIT becameActive();
    active_ = active;
  });
}

}  // namespace orvane::ui
