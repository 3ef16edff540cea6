#pragma once
// One weekly class meeting: a bar in the course colour, the course with a "CLASS" tag, the time line,
// the link or the place, and a join button when there is a link. A meeting whose course is gone shows
// nothing.

#include <QFrame>

#include "models/class_meeting.h"

class QLabel;
class QToolButton;

namespace orvane {
class AppScope;
}

namespace orvane::ui {

class ElidedLabel;
class PillTag;

class ClassMeetingCard : public QFrame {
  Q_OBJECT

 public:
  // `showWeekday` adds the meeting's weekday to the time line (the meeting sheet does).
  ClassMeetingCard(AppScope& scope, const ClassMeeting& meeting, bool showWeekday, QWidget* parent = nullptr);

  const ClassMeeting& meeting() const { return meeting_; }
  void setMeeting(const ClassMeeting& meeting);
  QString detailLine() const;
  // The link or place line; empty when neither is given.
  QString whereLine() const;

 private:
  void refresh();

  AppScope& scope_;
  ClassMeeting meeting_;
  bool showWeekday_;
  QWidget* content_;
  QFrame* bar_;
  ElidedLabel* course_;
  PillTag* tag_;
  QLabel* clock_;
  ElidedLabel* details_;
  QWidget* where_;
  QLabel* whereIcon_;
  ElidedLabel* whereText_;
  QToolButton* join_;
};

}  // namespace orvane::ui
