#include "ui/accessible_role.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace orvane::ui {
namespace {

constexpr const char* kRoleProperty = "orvaneAccessibleRole";

class RoleAccessible : public QAccessibleWidget {
 public:
  RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    // Every such control acts on Enter; posted, so the caller's call returns before a dialog opens.
    QApplication::postEvent(widget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QApplication::postEvent(widget(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
  }
};

}  // namespace

QAccessibleInterface* accessibleWithRole(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  const QVariant role = object->property(kRoleProperty);
  if (!role.isValid()) return nullptr;
  return new RoleAccessible(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

void setAccessibleRole(QWidget& widget, QAccessible::Role role) {
  widget.setProperty(kRoleProperty, static_cast<int>(role));
  // An interface made before (a name set while a screen reader listens) keeps its generic role:
  // dropped, the next question gets one with this role.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
  if (made && made->role() != role) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace orvane::ui
