#include "keyboard_audit.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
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

// Qt's own parts of a compound control (the line edit of a spin box, the month buttons of a calendar,
// which its keys replace).
bool isPartOfQtControl(const QWidget& widget) {
  for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget())
    if (qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QComboBox*>(up) ||
        qobject_cast<const QCalendarWidget*>(up))
      return widget.objectName() != QLatin1String("qt_calendar_calendarview");
  return false;
}

// Buttons of one exclusive group are one stop: Tab reaches the checked one, the arrow keys the others.
bool sharesStopWith(const QWidget& widget, const QWidget& stop) {
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  const auto* other = qobject_cast<const QAbstractButton*>(&stop);
  if (!button || !other) return false;
  if (button->group()) return button->group()->exclusive() && button->group() == other->group();
  return button->autoExclusive() && other->autoExclusive() && button->parentWidget() == other->parentWidget();
}

bool isReached(const QWidget& control, const std::vector<QWidget*>& stops) {
  const bool direct = std::any_of(stops.begin(), stops.end(), [&control](QWidget* stop) {
    return stop == &control || control.focusProxy() == stop || sharesStopWith(control, *stop);
  });
  if (direct) return true;
  // A row whose click goes to a control inside it is reached with that control.
  const QList<QWidget*> inside = control.findChildren<QWidget*>();
  return std::any_of(inside.begin(), inside.end(), [&stops](QWidget* child) {
    return std::any_of(stops.begin(), stops.end(),
                       [child](QWidget* stop) { return stop == child || sharesStopWith(*child, *stop); });
  });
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

// The next widget after `from` that Tab could stop at under `root`.
QWidget* nextInChain(QWidget* from, const QWidget& root) {
  for (QWidget* next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain())
    if ((next == &root || root.isAncestorOf(next)) && takesTab(*next)) return next;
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
  // Focus goes only to the active window.
  first->window()->activateWindow();
  static_cast<void>(QTest::qWaitForWindowActive(first->window()));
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
      now = nextInChain(before, root);
      // Alone in a modal sheet or dialog, the focus has nowhere else to go.
      if (traps && now) traps->append(describe(*before));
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
    if (!isReached(*control, stops))
      findings << QStringLiteral("Tab never reaches %1").arg(describe(*control));
  }
  // A bar's changing value is read out without the focus on it: unnamed, it is a bare percentage.
  for (QWidget* control : controls) {
    if (!isShown(*control)) continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (accessible && accessible->role() == QAccessible::ProgressBar &&
        accessible->text(QAccessible::Name).trimmed().isEmpty())
      findings << QStringLiteral("no name: %1").arg(describe(*control));
  }
  return findings;
}

}  // namespace orvane::testing
