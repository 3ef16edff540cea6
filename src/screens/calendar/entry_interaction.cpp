/*
 * Turns the raw events of one entry widget into calendar actions by means of an event filter. A
 * left press is remembered, a move past the drag distance hands the session to the drag object in
 * the actions, and the release either finishes that drag or may count as a tap. Keys can pass
 * through the filter twice: first as a shortcut override, which claims them, then as the press
 * that acts. An entry that is not a planned session can be opened but neither moved nor resized.
 */
#include "screens/calendar/entry_interaction.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "screens/calendar/calendar_actions.h"
#include "screens/calendar/calendar_rules.h"
#include "screens/calendar/session_drag.h"
#include "ui/accessible_role.h"

namespace orvane::screens {

namespace {

constexpr int kQuarterHour = 15;

struct MoveKey {
  int dayDelta = 0;
  int minuteDelta = 0;
};

// The modifiers must be exactly Alt, so Alt+Shift falls through to resizeKeyOf and one key never
// gives both a move and a resize.
std::optional<MoveKey> moveKeyOf(const QKeyEvent& key) {
  if (key.modifiers() != Qt::AltModifier) return std::nullopt;
  switch (key.key()) {
    case Qt::Key_Up:
      return MoveKey{0, -kQuarterHour};
    case Qt::Key_Down:
      return MoveKey{0, kQuarterHour};
    case Qt::Key_Left:
      return MoveKey{-1, 0};
    case Qt::Key_Right:
      return MoveKey{1, 0};
    default:
      return std::nullopt;
  }
}

// Alt+Shift+Up/Down: a quarter hour shorter or longer.
std::optional<int> resizeKeyOf(const QKeyEvent& key) {
  if (key.modifiers() != (Qt::AltModifier | Qt::ShiftModifier)) return std::nullopt;
  if (key.key() == Qt::Key_Up) return -kQuarterHour;
  if (key.key() == Qt::Key_Down) return kQuarterHour;
  return std::nullopt;
}

}  // namespace

EntryInteraction::EntryInteraction(QWidget& entry, const CalendarActions& actions, bool tapOpens)
    : QObject(&entry), entry_(entry), actions_(actions), tapOpens_(tapOpens) {
  entry.setFocusPolicy(Qt::StrongFocus);
  // Enter opens it: to a screen reader it is a button.
  ui::setAccessibleRole(entry, QAccessible::Button);
  entry.installEventFilter(this);
}

// Dragging and the Alt keys dereference the session only after this has returned true.
bool EntryInteraction::isMovable() const {
  return dayEntry_ && dayEntry_->session() && dayEntry_->session()->status == SessionStatus::planned;
}

void EntryInteraction::open() const {
  if (!dayEntry_) return;
  if (dayEntry_->session())
    actions_.openSession(*dayEntry_->session());
  else
    actions_.openMeeting(*dayEntry_->meeting());
}

bool EntryInteraction::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &entry_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // Kept in the entry's own coordinates, as begin() expects its grab offset. The press is not
      // consumed, so the widget still handles it.
      if (mouse->button() == Qt::LeftButton) pressedAt_ = mouse->position().toPoint();
      return false;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!pressedAt_) return false;
      const QPoint global = mouse->globalPosition().toPoint();
      // The distance is horizontal plus vertical travel: with a drag distance of 10, a move of 6
      // right and 4 down starts the drag.
      if (!dragging_ && isMovable() &&
          (mouse->position().toPoint() - *pressedAt_).manhattanLength() >=
              QApplication::startDragDistance()) {
        dragging_ = true;
        actions_.drag->begin(entry_, *dayEntry_->session(), *pressedAt_);
      }
      if (dragging_) actions_.drag->moveTo(global);
      return dragging_;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton || !pressedAt_) return false;
      pressedAt_.reset();
      if (dragging_) {
        // Cleared before finish(): should the drop hide this widget, the Hide case finds no drag
        // left to cancel.
        dragging_ = false;
        actions_.drag->finish(mouse->globalPosition().toPoint());
        return true;
      }
      if (tapOpens_ && entry_.rect().contains(mouse->position().toPoint())) open();
      return false;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
      return onKey(event);
    case QEvent::Hide:
      if (dragging_) {
        dragging_ = false;
        actions_.drag->cancel();
      }
      return false;
    default:
      return false;
  }
}

bool EntryInteraction::onKey(QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  const std::optional<MoveKey> move = moveKeyOf(*key);
  const std::optional<int> resize = resizeKeyOf(*key);
  // The keypad's Enter carries the keypad flag, so that flag is masked out before the check for no
  // modifiers.
  const bool activates =
      (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
      (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space);
  if (!activates && !((move || resize) && isMovable())) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    // Alt+Left would otherwise go back a page; on a session it moves the session.
    event->accept();
    return true;
  }
  if (activates) {
    open();
    return true;
  }
  // A copy, because the action may lead to setEntry() replacing the entry while its session is
  // still in use.
  const StudySession session = *dayEntry_->session();
  if (resize) {
    actions_.resizeSession(session, clampedLength(session.startMinute, session.durationMinutes + *resize));
    return true;
  }
  // Alt+Down on a session at minute 540 asks for 555 on the same date; Alt+Left keeps 540 and asks
  // for the day before.
  actions_.dropSession(session, session.date + std::chrono::days{move->dayDelta},
                       clampedStartMinute(session.startMinute + move->minuteDelta, session.durationMinutes));
  return true;
}

}  // namespace orvane::screens
