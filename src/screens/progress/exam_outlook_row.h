#pragma once
// One exam ahead on the Progress page: its name, course and day, and its outlook.

#include <QFrame>

#include "engine/exam_outlook.h"

class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens::progress {

class ExamOutlookView;

class ExamOutlookRow : public QFrame {
  Q_OBJECT

 public:
  explicit ExamOutlookRow(AppScope& scope, QWidget* parent = nullptr);
  void setOutlook(const ExamOutlook& outlook);
  QString titleText() const;
  ExamOutlookView* view() const { return view_; }

 private:
  AppScope& scope_;
  QLabel* title_;
  QLabel* detail_;
  ExamOutlookView* view_;
};

}  // namespace orvane::screens::progress
