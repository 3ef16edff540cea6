#pragma once
// Changing a planned session's length with the mouse: a press on the lower edge of its block picks the
// edge up, and once the pointer travels the desktop's drag distance the day column shows the session's
// ghost with its end time (in quarter hours of length); the release asks for the new length. A click on
// the edge changes nothing. The edge shows a resize pointer.

#include <QObject>
#include <QPoint>
#include <optional>

#include "models/study_session.h"

namespace orvane::screens {

struct CalendarActions;
class DayColumn;
class EntryBlock;

class ResizeDrag : public QObject {
  Q_OBJECT

 public:
  // The height of the grip along the block's lower edge.
  static constexpr int kEdge = 6;

  // Watches `block` of `column`; `actions` outlives it.
  ResizeDrag(EntryBlock& block, DayColumn& column, const CalendarActions& actions);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<StudySession> resizable() const;
  bool onEdge(int y) const;
  std::int64_t lengthAt(const StudySession& session, QPoint globalPointer) const;

  EntryBlock& block_;
  DayColumn& column_;
  const CalendarActions& actions_;
  // The length the pointer gives, once it has travelled far enough to be a drag.
  std::int64_t lengthFor(QPoint globalPointer);

  std::optional<StudySession> resizing_;
  QPoint pressedAt_;
  bool travelled_ = false;
};

}  // namespace orvane::screens
