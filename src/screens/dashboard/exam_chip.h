#pragma once
// One later exam in the "More deadlines" strip: the days left, its course and name, its date.

#include <QFrame>
#include <optional>
#include <string>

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
  // Unless `restyle` (a new theme or language), a chip already showing the same is left alone.
  void setExam(const Exam& exam, CalendarDay today, bool restyle);

  QString daysText() const;
  QColor daysColor() const { return daysColor_; }

 private:
  struct Shown {
    std::int64_t id, courseId;
    std::string name;
    CalendarDay date, today;
    std::optional<std::string> course;
    std::int64_t colorIndex;
    bool operator==(const Shown&) const = default;
  };

  AppScope& scope_;
  std::optional<Shown> shown_;
  QLabel* days_;
  ui::ElidedLabel* title_;
  QLabel* date_;
  QColor daysColor_;
};

}  // namespace orvane::screens::dashboard
