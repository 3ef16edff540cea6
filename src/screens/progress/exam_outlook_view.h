#pragma once
// The outlook of one exam ahead, as the deadline card, the course's exam rows and the Progress page
// show it: the word in a coloured pill, the numbers beside it, and what would help when not on track.
// In a long list the lines are cut to one each (the whole text in their tooltips), which keeps the
// list's layout cheap; elsewhere they wrap.

#include <QWidget>

#include "engine/exam_outlook.h"

class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens::progress {

class ExamOutlookView : public QWidget {
  Q_OBJECT

 public:
  enum class Lines { wrap, cut };
  explicit ExamOutlookView(AppScope& scope, Lines lines = Lines::wrap, QWidget* parent = nullptr);

  void setOutlook(const ExamOutlook& outlook);
  QString wordText() const;
  QString numbersText() const;
  QString adviceText() const;

 private:
  AppScope& scope_;
  QLabel* word_;
  QLabel* numbers_;
  QLabel* advice_;
};

}  // namespace orvane::screens::progress
