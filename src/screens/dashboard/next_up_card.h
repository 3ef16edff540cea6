#pragma once
// The next session: its course, what it is about, when it starts, and "Start Now" to open it in the
// focus timer.

#include <QFrame>
#include <functional>
#include <optional>

#include "models/study_session.h"

class QLabel;
class QPushButton;

namespace orvane {
class AppScope;
}
namespace orvane::ui {
class PillTag;
}

namespace orvane::screens::dashboard {

struct DashboardMoment;
class FittedLabel;

class NextUpCard : public QFrame {
  Q_OBJECT

 public:
  using StartSession = std::function<void(const StudySession&)>;

  explicit NextUpCard(AppScope& scope, QWidget* parent = nullptr);
  void refresh(const DashboardMoment& moment);
  // What "Start Now" does; without it the button is not shown.
  void setStartSession(StartSession start);

 private:
  AppScope& scope_;
  StartSession start_;
  std::optional<StudySession> session_;
  ui::PillTag* caption_;
  QLabel* scheduled_;
  QLabel* title_;
  QLabel* line_;
  QWidget* bottom_;
  QLabel* startingIn_;
  FittedLabel* time_;
  QPushButton* startNow_;
};

}  // namespace orvane::screens::dashboard
