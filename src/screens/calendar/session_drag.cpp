/*
 * Carries one session from its source widget to a drop target. begin() lifts a faded copy into the
 * window, moveTo() shifts it and tells targets about hover and leave, and finish() or cancel()
 * puts everything back through end(). Widgets are held in QPointers because a refresh may delete
 * them during the drag.
 */
#include "screens/calendar/session_drag.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace orvane::screens {

namespace {

constexpr double kSourceOpacity = 0.30;
constexpr double kCopyOpacity = 0.85;

QPixmap fadedGrab(QWidget& source) {
  const QPixmap grabbed = source.grab();
  QPixmap faded(grabbed.size());
  // The size above is in device pixels; with the same ratio the copy appears at the source's size
  // on a scaled display.
  faded.setDevicePixelRatio(grabbed.devicePixelRatio());
  faded.fill(Qt::transparent);
  QPainter painter(&faded);
  painter.setOpacity(kCopyOpacity);
  painter.drawPixmap(0, 0, grabbed);
  return faded;
}

}  // namespace

SessionDrag::SessionDrag(QObject* parent) : QObject(parent) {}

SessionDrag::~SessionDrag() {
  end();
}

void SessionDrag::begin(QWidget& source, const StudySession& session, QPoint grabOffset) {
  // A drag still running is closed first, so its copy and faded source aren't left behind.
  end();
  session_ = session;
  source_ = &source;
  grabOffset_ = grabOffset;
  auto* copy = new QLabel(source.window());
  copy->setObjectName(QStringLiteral("sessionDragCopy"));
  // childAt() skips widgets with this attribute; otherwise the copy under the pointer would hide
  // the targets.
  copy->setAttribute(Qt::WA_TransparentForMouseEvents);
  copy->setPixmap(fadedGrab(source));
  copy->resize(source.size());
  copy->move(source.window()->mapFromGlobal(source.mapToGlobal(QPoint(0, 0))));
  copy->show();
  copy->raise();
  copy_ = copy;
  auto* fade = new QGraphicsOpacityEffect(&source);
  fade->setOpacity(kSourceOpacity);
  source.setGraphicsEffect(fade);
}

void SessionDrag::moveTo(QPoint globalPointer) {
  if (!session_) return;
  if (!source_) {
    cancel();
    return;
  }
  // A pointer at (500, 300) with a grab offset of (20, 10) puts the copy's corner at (480, 290).
  const QPoint topLeft = globalPointer - grabOffset_;
  if (copy_) copy_->move(copy_->parentWidget()->mapFromGlobal(topLeft));
  SessionDropTarget* target = targetAt(globalPointer);
  auto* targetWidget = dynamic_cast<QWidget*>(target);
  if (target_ && target_ != targetWidget) dynamic_cast<SessionDropTarget*>(target_.data())->sessionLeave();
  target_ = targetWidget;
  if (target) target->sessionHover(*session_, topLeft);
}

void SessionDrag::finish(QPoint globalPointer) {
  if (!session_) return;
  // Copied because end() resets session_ before the drop is delivered.
  const StudySession session = *session_;
  const QPoint topLeft = globalPointer - grabOffset_;
  SessionDropTarget* target = source_ ? targetAt(globalPointer) : nullptr;
  const QPointer<QWidget> targetWidget = dynamic_cast<QWidget*>(target);
  end();
  if (targetWidget) target->sessionDrop(session, topLeft);
}

void SessionDrag::cancel() {
  end();
}

SessionDropTarget* SessionDrag::targetAt(QPoint globalPointer) const {
  QWidget* window = source_->window();
  // childAt() gives the innermost widget, so the walk upwards finds the target around it. Callers
  // check source_ first.
  for (QWidget* widget = window->childAt(window->mapFromGlobal(globalPointer)); widget;
       widget = widget->parentWidget()) {
    if (auto* target = dynamic_cast<SessionDropTarget*>(widget)) return target;
  }
  return nullptr;
}

void SessionDrag::end() {
  if (target_) dynamic_cast<SessionDropTarget*>(target_.data())->sessionLeave();
  target_ = nullptr;
  // Removing the effect also deletes it and restores full opacity.
  if (source_) source_->setGraphicsEffect(nullptr);
  source_ = nullptr;
  delete copy_.data();
  session_.reset();
}

}  // namespace orvane::screens
