/*
 * Lets the lower edge of a planned session's block be pulled to change its length. The filter
 * takes a left press on the edge, turns each later pointer position into a length that the day
 * column previews, and on release clears the preview and asks for the new length if it differs.
 * Presses it does not take go on to the block's other handling.
 */
#include "screens/calendar/resize_drag.h"

#include <QApplication>
#include <QMouseEvent>

#include "screens/calendar/calendar_actions.h"
#include "screens/calendar/calendar_rules.h"
#include "screens/calendar/day_column.h"
#include "screens/calendar/entry_block.h"

namespace orvane::screens {

ResizeDrag::ResizeDrag(EntryBlock& block, DayColumn& column, const CalendarActions& actions)
    : QObject(&block), block_(block), column_(column), actions_(actions) {
  // Without tracking, Qt sends moves only while a button is down, and the cursor could not change
  // when the pointer merely passes over the edge.
  block.setMouseTracking(true);
  // Installed after the block's own interaction, so that it sees the presses on the edge first.
  block.installEventFilter(this);
}

std::optional<StudySession> ResizeDrag::resizable() const {
  const auto& entry = block_.entry();
  if (!entry || !entry->session() || entry->session()->status != SessionStatus::planned) return std::nullopt;
  return entry->session();
}

// A block 60 high has its grip from y 54 down; one only 12 high gets a grip of 4, from y 8.
bool ResizeDrag::onEdge(int y) const {
  // A short block keeps most of itself for moving.
  const int grip = std::min(kEdge, block_.height() / 3);
  return y >= block_.height() - grip;
}

std::int64_t ResizeDrag::lengthAt(const StudySession& session, QPoint globalPointer) const {
  // The scale belongs to the column, so the pointer is mapped into the column and not into the
  // block.
  const double y = column_.mapFromGlobal(globalPointer).y();
  return snappedLength(session.startMinute, column_.scale().minuteAt(y));
}

std::int64_t ResizeDrag::lengthFor(QPoint globalPointer) {
  // Once the distance is reached the flag stays set, so moving back towards the press still gives
  // a measured length. Callers must have resizing_ set.
  travelled_ =
      travelled_ || (globalPointer - pressedAt_).manhattanLength() >= QApplication::startDragDistance();
  return travelled_ ? lengthAt(*resizing_, globalPointer) : resizing_->durationMinutes;
}

bool ResizeDrag::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &block_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      resizing_ = mouse->button() == Qt::LeftButton && onEdge(mouse->position().toPoint().y()) ? resizable()
                                                                                               : std::nullopt;
      pressedAt_ = mouse->globalPosition().toPoint();
      travelled_ = false;
      if (resizing_) column_.showResize(*resizing_, resizing_->durationMinutes);
      // Consuming the press keeps it from EntryInteraction, which would otherwise start a move or
      // a tap from it.
      return resizing_.has_value();
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!resizing_) {
        const bool grip =
            !(mouse->buttons() & Qt::LeftButton) && onEdge(mouse->position().toPoint().y()) && resizable();
        block_.setCursor(grip ? Qt::SizeVerCursor : Qt::PointingHandCursor);
        return false;
      }
      column_.showResize(*resizing_, lengthFor(mouse->globalPosition().toPoint()));
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!resizing_ || mouse->button() != Qt::LeftButton) return false;
      const StudySession session = *resizing_;
      const std::int64_t minutes = lengthFor(mouse->globalPosition().toPoint());
      // The session was copied and the state is cleared before the action runs, as its result may
      // change or hide this block.
      resizing_.reset();
      column_.clearResize();
      if (minutes != session.durationMinutes && actions_.resizeSession)
        actions_.resizeSession(session, minutes);
      return true;
    }
    case QEvent::Hide:
      // A block hidden in the middle of a resize drops it without asking for a new length.
      resizing_.reset();
      column_.clearResize();
      return false;
    default:
      return false;
  }
}

}  // namespace orvane::screens
