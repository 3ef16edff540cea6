#pragma once
// The calendar's side rail on wide windows: course filters, the weekly summary against last week,
// and the next session. The summary and the next session ignore the filters.

#include <QScrollArea>
#include <cstdint>
#include <set>
#include <vector>

class QCheckBox;
class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class SideRail : public QScrollArea {
  Q_OBJECT

 public:
  static constexpr int kWidth = 296;

  explicit SideRail(AppScope& scope, QWidget* parent = nullptr);

  void refresh(const std::set<std::int64_t>& hiddenCourseIds);
  // The next session and when it starts: what changes as the clock moves on.
  void refreshNextSession();
  const std::vector<QCheckBox*>& filters() const { return filters_; }
  QString changeText() const;
  QString nextSessionText() const;

 Q_SIGNALS:
  void courseToggled(std::int64_t courseId);

 private:
  void refreshFilters(const std::set<std::int64_t>& hiddenCourseIds);
  void refreshSummary();

  AppScope& scope_;
  QLabel* title_;
  QLabel* enrolled_;
  QVBoxLayout* filterRows_;
  std::vector<QWidget*> rows_;
  std::vector<QCheckBox*> filters_;
  QLabel* summaryCaption_;
  QLabel* hours_;
  QLabel* focusTime_;
  QLabel* change_;
  QLabel* versus_;
  QProgressBar* progress_;
  QLabel* sessionsCaption_;
  QLabel* nextCaption_;
  QLabel* nextCourse_;
  QLabel* nextStarts_;
};

}  // namespace orvane::screens
