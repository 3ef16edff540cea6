#pragma once
// One later exam in the "More deadlines" strip: the days left, its course and name, its date.

#include <QFrame>

#include "models/exam.h"

class QLabel;

namespace orvane::ui {
class ElidedLabel;
}

namespace orvane {
class AppScope;
}

namespace orvane::screens::dashboard {

class ExamChip : public QFrame {
  Q_OBJECT

 public:
  explicit ExamChip(AppScope& scope, QWidget* parent = nullptr);
  void setExam(const Exam& exam, CalendarDay today);

  QString daysText() const;
  QColor daysColor() const { return daysColor_; }

 private:
  AppScope& scope_;
  QLabel* days_;
  ui::ElidedLabel* title_;
  QLabel* date_;
  QColor daysColor_;
};

}  // namespace orvane::screens::dashboard
