#include "keyboard_audit.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

namespace orvane::testing {
namespace {

constexpr int kMaxTabs = 800;

bool isShown(const QWidget& widget) {
  return widget.isVisibleTo(widget.window()) && widget.isEnabled() && !widget.window()->isHidden();
}

bool takesTab(const QWidget& widget) {
  return isShown(widget) && (widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy();
}

// Qt's own parts of a compound control (the line edit of a spin box, the buttons of a scroll bar).
bool isPartOfQtControl(const QWidget& widget) {
  for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget())
    if (qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QComboBox*>(up)) return true;
  return false;
}

// Qt's input controls, and our own click targets, which all show the pointing hand.
bool isInteractive(const QWidget& widget) {
  if (qobject_cast<const QScrollBar*>(&widget) || isPartOfQtControl(widget)) return false;
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
         qobject_cast<const QAbstractSlider*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
         qobject_cast<const QTextEdit*>(&widget) ||
         (widget.testAttribute(Qt::WA_SetCursor) && widget.cursor().shape() == Qt::PointingHandCursor);
}

// Roles that name a container, not something to act on.
bool isVagueRole(QAccessible::Role role) {
  switch (role) {
    case QAccessible::NoRole:
    case QAccessible::Client:
    case QAccessible::Border:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::Window:
    case QAccessible::Graphic:
      return true;
    default:
      return false;
  }
}

QWidget* firstStopUnder(QWidget& root) {
  if (takesTab(root)) return &root;
  for (QWidget* widget : root.findChildren<QWidget*>())
    if (takesTab(*widget)) return widget;
  return nullptr;
}

QWidget* nextInChain(QWidget* from) {
  for (QWidget* next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain())
    if (next->window() == from->window() && takesTab(*next)) return next;
  return nullptr;
}

}  // namespace

QString describe(const QWidget& widget) {
  const QString id = widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                                   : widget.objectName();
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&widget));
  const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
  return QStringLiteral("%1 \"%2\"").arg(id, name);
}

std::vector<QWidget*> tabStops(QWidget& root, QStringList* traps) {
  std::vector<QWidget*> stops;
  QWidget* first = firstStopUnder(root);
  if (!first) return stops;
  first->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  first = QApplication::focusWidget();
  if (!first) return stops;
  stops.push_back(first);
  for (int i = 0; i < kMaxTabs; ++i) {
    QWidget* before = QApplication::focusWidget();
    QTest::keyClick(before, Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    if (now == before) {
      if (traps) traps->append(describe(*before));
      now = nextInChain(before);
      if (!now) break;
      now->setFocus(Qt::TabFocusReason);
      now = QApplication::focusWidget();
    }
    if (!now || now == first || std::find(stops.begin(), stops.end(), now) != stops.end()) break;
    stops.push_back(now);
  }
  return stops;
}

QStringList auditKeyboardAndNames(QWidget& root) {
  QStringList findings;
  QStringList traps;
  const std::vector<QWidget*> stops = tabStops(root, &traps);
  for (const QString& trap : traps) findings << QStringLiteral("Tab stays on %1").arg(trap);
  for (QWidget* stop : stops) {
    if (stop != &root && !root.isAncestorOf(stop)) continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(stop);
    if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
      findings << QStringLiteral("no name: %1").arg(describe(*stop));
    else if (isVagueRole(accessible->role()))
      findings << QStringLiteral("vague role %1: %2").arg(accessible->role()).arg(describe(*stop));
  }
  QList<QWidget*> controls = root.findChildren<QWidget*>();
  controls.prepend(&root);
  for (QWidget* control : controls) {
    if (!isShown(*control) || !isInteractive(*control)) continue;
    const bool reached = std::any_of(stops.begin(), stops.end(), [control](QWidget* stop) {
      return stop == control || control->isAncestorOf(stop) || control->focusProxy() == stop;
    });
    if (!reached) findings << QStringLiteral("Tab never reaches %1").arg(describe(*control));
  }
  return findings;
}

}  // namespace orvane::testing
