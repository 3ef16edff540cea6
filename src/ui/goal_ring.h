#pragma once
// A circular progress view of a day's study against its goal, with the percentage in its centre.

#include <QWidget>

namespace orvane {
class AppScope;
}

namespace orvane::ui {

class GoalRing : public QWidget {
  Q_OBJECT

 public:
  GoalRing(AppScope& scope, int size, QWidget* parent = nullptr);

  void setProgress(std::int64_t doneMinutes, std::int64_t goalMinutes);
  // Done ÷ goal within 0–1; 0 when there is no goal.
  double fraction() const { return fraction_; }
  QString percentageText() const;
  // "75% of goal": what the ring shows, for screen readers.
  QString spokenText() const;

  QSize sizeHint() const override { return {size_, size_}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  AppScope& scope_;
  int size_;
  double fraction_ = 0;
};

}  // namespace orvane::ui
