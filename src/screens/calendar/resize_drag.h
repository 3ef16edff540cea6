#pragma once
// Changing a planned session's length with the mouse: a press on the lower edge of its block picks the
// edge up, the day column shows the session's ghost with its end time as the pointer moves (in quarter
// hours of length), and the release asks for the new length. The edge shows a resize pointer.

#include <QObject>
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
  std::optional<StudySession> resizing_;
};

}  // namespace orvane::screens
