#pragma once
// One session of today's timeline: a marker of its status on a line to the next tile, the time range,
// the course, what it is about, and "Done" / "Skip" while it is planned.

#include <QFrame>
#include <optional>
#include <string>

#include "models/study_session.h"

class QLabel;
class QToolButton;

namespace orvane {
class AppScope;
}

namespace orvane::screens::dashboard {

class TimelineMarker;

class TimelineTile : public QFrame {
  Q_OBJECT

 public:
  explicit TimelineTile(AppScope& scope, QWidget* parent = nullptr);

  // Shows `session`; `current` when it is the next session, `last` when no tile follows. A session
  // whose course is gone hides the tile. Unless `restyle` (a new theme or language), a tile whose
  // session, names and place are as shown is left alone.
  void setSession(const StudySession& session, bool current, bool last, bool restyle);
  const StudySession& session() const { return session_; }
  bool isCurrent() const { return current_; }
  QString courseText() const;
  QString detailText() const;
  QString timeText() const;

 private:
  // What the tile shows, to tell whether a refresh changes anything.
  struct Shown {
    StudySession session;
    bool current, last;
    std::optional<std::string> course, topic;
    bool operator==(const Shown& other) const;
  };

  AppScope& scope_;
  StudySession session_;
  bool current_ = false;
  std::optional<Shown> shown_;
  TimelineMarker* marker_;
  QLabel* time_;
  QLabel* course_;
  QLabel* detail_;
  QWidget* actions_;
  QToolButton* done_;
  QToolButton* skip_;
};

}  // namespace orvane::screens::dashboard
