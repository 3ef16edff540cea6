#pragma once
// Moving a planned session with the mouse: a press that travels the desktop's drag distance picks the
// session up; a copy of its view follows the pointer while the view itself fades; the drop target
// under the pointer previews and takes the drop. Everything stays inside the calendar's window.

#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <optional>

#include "models/study_session.h"

namespace orvane::screens {

// A widget that takes dropped sessions: a day (keeps the time) or a day column (picks a time).
// Positions are global: the top-left corner of the dragged copy, so times follow its top edge.
class SessionDropTarget {
 public:
  virtual void sessionHover(const StudySession& session, QPoint topLeft) = 0;
  virtual void sessionLeave() = 0;
  virtual void sessionDrop(const StudySession& session, QPoint topLeft) = 0;

 protected:
  ~SessionDropTarget() = default;
};

class SessionDrag : public QObject {
  Q_OBJECT

 public:
  explicit SessionDrag(QObject* parent = nullptr);
  ~SessionDrag() override;

  // Picks up `session` from `source`, grabbed at `grabOffset` (in the source's coordinates).
  void begin(QWidget& source, const StudySession& session, QPoint grabOffset);
  void moveTo(QPoint globalPointer);
  // Drops at the pointer on the target under it, if any.
  void finish(QPoint globalPointer);
  void cancel();

  bool isActive() const { return session_.has_value(); }
  // The copy that follows the pointer, while a drag is on.
  QLabel* copy() const { return copy_; }

 private:
  SessionDropTarget* targetAt(QPoint globalPointer) const;
  void end();

  std::optional<StudySession> session_;
  QPointer<QWidget> source_;
  QPointer<QLabel> copy_;
  QPoint grabOffset_;
  QPointer<QWidget> target_;
};

}  // namespace orvane::screens
