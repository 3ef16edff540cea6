#pragma once
// The first page of the home shell: what is next today, how far today's and this week's plan has
// got, and which exams are coming; a welcome and a guide before there is any course.
//
// It follows the state: every change, and the window becoming active again, refreshes it (so the
// greeting and the countdown are of that moment); while hidden it only notes that it is stale. It
// follows the app's clock too: a new minute redraws what reads the time of day (the greeting, "Next
// up" and its countdown, the timeline), a new day everything.

#include <QScrollArea>
#include <vector>

#include "screens/dashboard/dashboard_rules.h"
#include "screens/dashboard/next_up_card.h"

class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace orvane {
class AppScope;
}
namespace orvane::ui {
class SectionLabel;
}

namespace orvane::screens::dashboard {

class DailyProgressCard;
class DeadlineCard;
class ExamChip;
class GreetingView;
class StatTrioCard;
class StreakCard;
class TimelineCard;
class VelocityCard;
class WeeklyGoalCard;
class WelcomePanel;

class DashboardScreen : public QScrollArea {
  Q_OBJECT

 public:
  explicit DashboardScreen(AppScope& scope, QWidget* parent = nullptr);

  // How "Start Now" opens the focus timer for a session; until it is set the button is not shown.
  void setStartSession(NextUpCard::StartSession start);

  const Arrangement& arrangement() const { return arrangement_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();
  void followMinute();
  void arrange(int width);
  void refreshDeadlines(CalendarDay today, bool restyle);

  AppScope& scope_;
  bool stale_ = true;
  // A new theme, or a language other than the one shown: every card is drawn again in full.
  bool restyle_ = true;
  std::string shownLanguage_;
  Arrangement arrangement_{};
  WelcomePanel* welcome_;
  QWidget* content_;
  QVBoxLayout* main_;
  QWidget* rightColumn_;
  QVBoxLayout* right_;
  QWidget* sideCards_;
  QBoxLayout* topRow_;
  QBoxLayout* insightRow_;
  GreetingView* greeting_;
  QPushButton* generatePlan_;
  NextUpCard* nextUp_;
  DailyProgressCard* dailyProgress_;
  StreakCard* streak_;
  StatTrioCard* stats_;
  VelocityCard* velocity_;
  TimelineCard* timeline_;
  WeeklyGoalCard* weeklyGoal_;
  DeadlineCard* deadline_;
  ui::SectionLabel* moreLabel_;
  QScrollArea* strip_;
  QHBoxLayout* chipRow_;
  std::vector<ExamChip*> chips_;
};

}  // namespace orvane::screens::dashboard
