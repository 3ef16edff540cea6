/*
 * An application-wide event filter that turns a plain Return or Enter press on a focused, enabled
 * button into a click and consumes the key. Other events, and push buttons with autoDefault on, go
 * on to their usual handling.
 */
#include "ui/return_presses_buttons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace orvane::ui {
namespace {

bool isPlainReturn(const QKeyEvent& key) {
  // Qt marks the keypad's Enter with KeypadModifier, so that one is ignored; Shift+Return does not
  // count as plain, nor do the repeats of a held key.
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !key.isAutoRepeat() &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

class ReturnPressesButtons : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !isPlainReturn(*static_cast<QKeyEvent*>(event)))
      return QObject::eventFilter(watched, event);
    auto* button = qobject_cast<QAbstractButton*>(watched);
    const auto* push = qobject_cast<QPushButton*>(watched);
    const bool ours = button && button->hasFocus() && button->isEnabled() &&
                      ((push && !push->autoDefault()) || qobject_cast<QToolButton*>(watched));
    if (!ours) return QObject::eventFilter(watched, event);
    button->click();
    return true;
  }
};

}  // namespace

QObject* newReturnPressesButtonsFilter(QObject* parent) {
  return new ReturnPressesButtons(parent);
}

}  // namespace orvane::ui
