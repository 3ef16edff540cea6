#pragma once
// The 12-hour dial of the time picker: hours first, then minutes in steps of one.

#include <QWidget>

namespace orvane {
class AppScope;
}

namespace orvane::ui {

class ClockDial : public QWidget {
  Q_OBJECT

 public:
  enum class Mode { hours, minutes };

  explicit ClockDial(AppScope& scope, QWidget* parent = nullptr);

  void setMode(Mode mode);
  Mode mode() const { return mode_; }
  void setHour12(int hour);  // 1–12
  void setMinute(int minute);
  int hour12() const { return hour12_; }
  int minute() const { return minute_; }
  QSize sizeHint() const override { return {256, 256}; }

 Q_SIGNALS:
  void hourPicked(int hour12);  // a press on the hour dial; the picker moves on to minutes
  void valueChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int valueAt(QPointF position) const;
  void chooseAt(QPointF position);

  AppScope& scope_;
  Mode mode_ = Mode::hours;
  int hour12_ = 12;
  int minute_ = 0;
};

}  // namespace orvane::ui
