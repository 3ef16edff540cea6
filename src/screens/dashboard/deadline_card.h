#pragma once
// The nearest exam: the days left to it, large, its course, name and date, and its outlook.

#include "models/exam.h"
#include "screens/dashboard/insight_card.h"

namespace orvane {
class AppScope;
}

namespace orvane::screens::progress {
class ExamOutlookView;
}

namespace orvane::screens::dashboard {

class DeadlineCard : public InsightCard {
  Q_OBJECT

 public:
  explicit DeadlineCard(AppScope& scope, QWidget* parent = nullptr);
  void refresh(const Exam& exam, CalendarDay today);

  QString daysText() const;
  QString unitText() const;
  QString lineText() const;
  progress::ExamOutlookView* outlook() const { return outlook_; }

 private:
  AppScope& scope_;
  QLabel* days_;
  QLabel* unit_;
  QLabel* line_;
  progress::ExamOutlookView* outlook_;
};

}  // namespace orvane::screens::dashboard
