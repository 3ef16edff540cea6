#pragma once
// The Progress page: the outlook of each exam ahead, then four pictures of the term — minutes per day,
// hours per course and week against the target, recall and review boxes per week, and the next 14
// days. It follows the state while shown and refreshes when shown again after a change.

#include <QScrollArea>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace orvane {
class AppScope;
}

namespace orvane::screens::progress {

class ComingDaysChart;
class CourseWeeksChart;
class ExamOutlookRow;
class RecallChart;
class StudyHeatmapChart;

class ProgressScreen : public QScrollArea {
  Q_OBJECT

 public:
  explicit ProgressScreen(AppScope& scope, QWidget* parent = nullptr);

  StudyHeatmapChart* heatmap() const { return heatmap_; }
  CourseWeeksChart* courseWeeks() const { return courseWeeks_; }
  RecallChart* recall() const { return recall_; }
  ComingDaysChart* coming() const { return coming_; }
  const std::vector<ExamOutlookRow*>& outlookRows() const { return outlookRows_; }

  // Reads the state again now when shown, else at the next show.
  void refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* card(QLabel* title, QWidget* content);
  void refreshOutlooks();

  AppScope& scope_;
  QLabel* pageTitle_;
  QLabel* outlooksTitle_;
  QLabel* noExams_;
  QVBoxLayout* outlookList_;
  std::vector<ExamOutlookRow*> outlookRows_;
  std::vector<QLabel*> cardTitles_;
  StudyHeatmapChart* heatmap_;
  CourseWeeksChart* courseWeeks_;
  RecallChart* recall_;
  ComingDaysChart* coming_;
  bool stale_ = true;
};

}  // namespace orvane::screens::progress
