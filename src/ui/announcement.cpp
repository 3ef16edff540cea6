/*
 * Raises an alert event for a widget and remembers its accessible name, which must be set before
 * announce is called.
 */
#include "ui/announcement.h"

#include <QAccessible>
#include <QWidget>

namespace orvane::ui {
namespace {

QString& last() {
  static QString text;
  return text;
}

}  // namespace

void announce(QWidget& widget) {
  last() = widget.accessibleName();
  QAccessibleEvent alert(&widget, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

QString lastAnnouncement() {
  return last();
}

}  // namespace orvane::ui
