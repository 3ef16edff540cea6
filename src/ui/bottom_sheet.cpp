/*
 * Covers the host window with a child widget that paints the scrim and holds the panel at its
 * lower edge. create() builds it hidden, the caller fills content(), present() shows it and
 * dismiss() ends it for good. Meanwhile a filter on the application withholds input from the rest
 * of the window, and one on the host refits the sheet on resize.
 */
#include "ui/bottom_sheet.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

#include "ui/accessible_role.h"
#include "ui/app_scope.h"

namespace orvane::ui {

namespace {

constexpr float kBackdropOpacity = 0.32f;

bool isInputEvent(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      return true;
    default:
      return false;
  }
}

}  // namespace

BottomSheet* BottomSheet::create(AppScope& scope, QWidget* context) {
  auto* sheet = new BottomSheet(scope, context->window());
  sheet->hide();
  return sheet;
}

void BottomSheet::present() {
  // Screen readers name the sheet by its heading, its first line.
  if (auto* heading = panel_->findChild<QLabel*>(); heading && panel_->accessibleName().isEmpty())
    panel_->setAccessibleName(heading->text());
  show();
  raise();
  place();
  // Follows the focus chain to the first control that is shown and takes Tab; if the chain leaves
  // the panel first, the panel itself gets the focus.
  for (QWidget* next = panel_->nextInFocusChain(); next && panel_->isAncestorOf(next);
       next = next->nextInFocusChain()) {
    if (next->isVisibleTo(panel_) && (next->focusPolicy() & Qt::TabFocus)) {
      next->setFocus(Qt::PopupFocusReason);
      return;
    }
  }
  panel_->setFocus(Qt::PopupFocusReason);
}

BottomSheet::BottomSheet(AppScope& scope, QWidget* host)
    : QWidget(host), scope_(scope), panel_(new QFrame(this)), content_(new QVBoxLayout(panel_)) {
  setObjectName(QStringLiteral("bottomSheet"));
  // Noted before present() moves the focus; the QPointer turns null if that widget is deleted, and
  // dismiss() then skips it.
  focusBefore_ = QApplication::focusWidget();
  panel_->setObjectName(QStringLiteral("bottomSheetPanel"));
  panel_->setFocusPolicy(Qt::StrongFocus);
  setAccessibleRole(*panel_, QAccessible::Dialog);
  content_->setContentsMargins(24, 28, 24, 24);
  content_->setSpacing(12);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, &BottomSheet::dismiss);
  host->installEventFilter(this);
  qApp->installEventFilter(this);
}

void BottomSheet::dismiss() {
  // The filter goes and the sheet hides before the focus is given back, because eventFilter()
  // answers a FocusIn outside a visible sheet by focusing the panel.
  qApp->removeEventFilter(this);
  hide();
  if (focusBefore_) focusBefore_->setFocus(Qt::PopupFocusReason);
  Q_EMIT dismissed();
  // Deferred, since dismiss() also runs inside the sheet's own mouse handler, which still uses the
  // event afterwards.
  deleteLater();
}

void BottomSheet::place() {
  setGeometry(parentWidget()->rect());
  const int width = std::min(kMaxPanelWidth, this->width());
  // Keeps 48 pixels of backdrop above a tall panel. In a host of 1000 by 700, a panel that wants a
  // height of 900 gets 640 by 652, at x 180 and y 48.
  const int height = std::min(panel_->sizeHint().height(), this->height() - 48);
  panel_->setGeometry((this->width() - width) / 2, this->height() - height, width, height);
}

bool BottomSheet::isOutside(QObject* object) const {
  if (!object->isWidgetType()) {
    // A shortcut of the window underneath must not fire through the sheet.
    auto* owner = qobject_cast<QWidget*>(object->parent());
    return object->inherits("QShortcut") && owner && owner->window() == window() && owner != this &&
           !isAncestorOf(owner);
  }
  auto* widget = static_cast<QWidget*>(object);
  // Widgets in other windows, such as dialogs, do not count as outside and keep their input.
  return widget->window() == window() && widget != this && !isAncestorOf(widget);
}

bool BottomSheet::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) place();
  if (!isVisible() || !isOutside(watched)) return QWidget::eventFilter(watched, event);
  // The event still goes through, but the focus moves on to the panel, so tabbing out comes back
  // to the sheet.
  if (event->type() == QEvent::FocusIn) {
    panel_->setFocus(Qt::TabFocusReason);
    return false;
  }
  // True stops the event before its receiver sees it; other kinds, such as painting, pass.
  return isInputEvent(event->type());
}

void BottomSheet::mousePressEvent(QMouseEvent* event) {
  // Only the backdrop reaches here: the panel takes its own clicks.
  dismiss();
  event->accept();
}

void BottomSheet::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QColor scrim = Qt::black;
  scrim.setAlphaF(kBackdropOpacity);
  painter.fillRect(rect(), scrim);
}

}  // namespace orvane::ui
