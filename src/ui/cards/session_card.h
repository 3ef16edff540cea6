#pragma once
// One study session: a bar in the course colour, the course with its status tag, the time line, and
// for a planned session the Skip and Mark done buttons; a pin when the student placed it. A session whose
// course is gone shows nothing.

#include <QFrame>

#include "models/study_session.h"

class QLabel;
class QToolButton;

namespace orvane {
class AppScope;
}

namespace orvane::ui {

class ElidedLabel;
class PillTag;

class SessionCard : public QFrame {
  Q_OBJECT

 public:
  // `showDate` adds the session's date to the time line (the session sheet does; day lists do not).
  SessionCard(AppScope& scope, const StudySession& session, bool showDate, QWidget* parent = nullptr);

  const StudySession& session() const { return session_; }
  // Shows `session` instead, or the same one with what the state now holds about it.
  void setSession(const StudySession& session);

  // The time line as shown: its parts joined by " • ", in upper case.
  QString detailLine() const;

 private:
  void refresh();

  AppScope& scope_;
  StudySession session_;
  bool showDate_;
  QWidget* content_;
  QFrame* bar_;
  ElidedLabel* course_;
  QLabel* pin_;
  PillTag* tag_;
  QLabel* clock_;
  ElidedLabel* details_;
  QToolButton* skip_;
  QToolButton* done_;
};

}  // namespace orvane::ui
