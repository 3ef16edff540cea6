#pragma once
// The focus timer: one planned session as a full-page countdown over the home shell. It warns five
// minutes before the end, announces the end, asks for the recall rating (when the window is in front
// again, if the end came while it was not) and then closes itself. The student may pause it, add five
// minutes, or finish early with the minutes focused so far. Leaving it records nothing; the close
// button, going back by key (Esc, Alt+Left) or closing the window while it runs asks first, since a
// stray press would end it.

#include <QPointer>
#include <QWidget>
#include <optional>

#include "engine/study_timer.h"
#include "models/study_session.h"
#include "screens/timer/elapsed_seconds.h"
#include "ui/leave_guard.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace orvane {
class AppScope;
}

namespace orvane::ui {
class PillTag;
}

namespace orvane::screens {

class CountdownDigits;

class StudyTimerScreen : public QWidget, public ui::LeaveGuard {
  Q_OBJECT

 public:
  // Starts counting down the planner's session length at once; `clock` paces the countdown.
  StudyTimerScreen(AppScope& scope, StudySession session,
                   MonotonicClock clock = platform::SuspendAwareClock::now, QWidget* parent = nullptr);

  const StudySession& session() const { return session_; }
  std::chrono::microseconds remaining() const { return controller_.remaining(); }
  bool isPaused() const { return paused_; }

  // Brings the countdown up to the clock and acts on what that crossed. The ticker runs it every
  // second; whole seconds missed by a late tick or a suspend are counted too.
  void catchUp();

  // While the countdown runs, asks whether to stop it.
  bool confirmLeave() override;

  // A paused countdown counts nothing, a suspend of the machine included, until it resumes.
  void togglePause();
  void addFiveMinutes();
  // The recall question now; answered, the session is done with the minutes focused as its length.
  // Dismissed, the countdown goes on as it was.
  void finishEarly();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLayout();
  QHBoxLayout* buildControls();
  void applyTheme();
  void refreshControls();
  // The minutes the countdown counted, rounded up, at least 1, ending by midnight.
  std::int64_t focusedMinutes() const;
  void refreshCourse();
  void notifyWarning();
  void finish();
  void presentRecall();
  void closePage();
  bool onScreen() const;
  bool inFront() const;
  void presentRecallIfBack();
  std::optional<Course> course() const;

  AppScope& scope_;
  const StudySession session_;
  MonotonicClock clock_;
  StudyTimerController controller_;
  ElapsedSeconds elapsed_;
  QTimer* ticker_;
  bool finishHandled_ = false;
  bool recallPending_ = false;
  bool recallShowing_ = false;
  bool paused_ = false;
  // Extended: the session's length becomes the time focused, not the planned one.
  bool extended_ = false;
  QPointer<QWidget> watchedWindow_;

  QToolButton* close_;
  ui::PillTag* pill_;
  QLabel* course_;
  CountdownDigits* digits_;
  QPushButton* pause_;
  QPushButton* addFive_;
  QPushButton* finishEarly_;
};

// Opens the focus timer for `session` on top of the window's pages.
void openStudyTimer(AppScope& scope, const StudySession& session);

}  // namespace orvane::screens
