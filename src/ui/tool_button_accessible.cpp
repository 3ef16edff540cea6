/*
 * Supplies the accessibility interface for tool buttons: name, pressed state and a single press
 * action. The action only queues the click, so doAction() returns before any handler of the button
 * runs.
 */
#include "ui/tool_button_accessible.h"

#include <QAccessibleWidget>
#include <QMetaObject>
#include <QToolButton>

namespace orvane::ui {
namespace {

class ToolButtonAccessible : public QAccessibleWidget {
 public:
  explicit ToolButtonAccessible(QToolButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    // A name set on the widget wins; otherwise the button's text serves, without its mnemonic
    // mark, so "&Start" is read as "Start".
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty() && !button()->text().isEmpty())
      return QString(button()->text()).remove(QLatin1Char('&'));
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    return state;
  }

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& action) override {
    if (action != pressAction() || !widget()->isEnabled()) return;
    // Runs from the event loop, and Qt drops the queued call if the button is destroyed first.
    QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection);
  }

 private:
  QToolButton* button() const { return static_cast<QToolButton*>(widget()); }
};

}  // namespace

QAccessibleInterface* toolButtonAccessible(const QString& className, QObject* object) {
  // Null lets Qt go on looking. For a subclass Qt asks again with each base class name, so it
  // arrives here too.
  if (className != QLatin1String("QToolButton") || !object || !object->isWidgetType()) return nullptr;
  return new ToolButtonAccessible(static_cast<QToolButton*>(object));
}

}  // namespace orvane::ui
