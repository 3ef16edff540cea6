#pragma once
// The dashboard once there is a course: the greeting, "Next up", today's and this week's progress, the
// timeline and the coming exams, in one column or two as the width allows.

#include <QWidget>
#include <vector>

#include "models/calendar.h"
#include "screens/dashboard/dashboard_rules.h"
#include "screens/dashboard/next_up_card.h"

class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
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
struct DashboardMoment;

class DashboardContent : public QWidget {
  Q_OBJECT

 public:
  explicit DashboardContent(AppScope& scope, QWidget* parent = nullptr);

  void setStartSession(NextUpCard::StartSession start);
  void arrange(const Arrangement& next);
  // Everything again; `restyle` draws every card anew in the theme and language of the moment.
  void refresh(const DashboardMoment& moment, bool restyle);
  // What reads the time of day: the greeting, "Next up" and its countdown, the timeline.
  void followMinute(const DashboardMoment& moment);

 private:
  void buildDeadlineCard();
  void buildDeadlineStrip();
  void refreshDeadlines(CalendarDay today, bool restyle);

  AppScope& scope_;
  Arrangement arrangement_{};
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
  DeadlineCard* deadline_ = nullptr;
  ui::SectionLabel* moreLabel_ = nullptr;
  QScrollArea* strip_ = nullptr;
  QHBoxLayout* chipRow_ = nullptr;
  std::vector<ExamChip*> chips_;
};

}  // namespace orvane::screens::dashboard
