#pragma once
// The greeting at the top of the dashboard, by the hour, over today's date or today's focus time.

#include <QWidget>

class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens::dashboard {

struct DashboardMoment;

class GreetingView : public QWidget {
  Q_OBJECT

 public:
  explicit GreetingView(AppScope& scope, QWidget* parent = nullptr);
  void refresh(const DashboardMoment& moment, std::int64_t minutesDoneToday);

  QString headline() const;
  QString line() const;  // as plain text

 private:
  AppScope& scope_;
  QLabel* headline_;
  QLabel* line_;
};

}  // namespace orvane::screens::dashboard
