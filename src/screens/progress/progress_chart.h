#pragma once
// What every picture of the Progress page shares: a focusable drawing whose parts (days, bars, weeks)
// each have a value. The pointer over a part, or the arrow keys once the picture has the focus, pick
// one; its value is read out under the picture, in a tooltip and to screen readers. The picture's
// accessible description is its text alternative.

#include <QWidget>
#include <optional>

namespace orvane {
class AppScope;
}

namespace orvane::ui {
struct Theme;
}

namespace orvane::screens::progress {

class ProgressChart : public QWidget {
  Q_OBJECT

 public:
  ProgressChart(AppScope& scope, QWidget* parent = nullptr);

  // The part picked by the keyboard or the pointer, and its value as read out.
  std::optional<int> current() const { return current_; }
  QString currentValue() const;
  void setCurrent(int index);

 protected:
  virtual int partCount() const = 0;
  virtual QRectF partRect(int index) const = 0;
  virtual QString partValue(int index) const = 0;
  // The part an arrow key moves to from `index`; by default left and right step by one.
  virtual int partAfterKey(int index, int key) const;
  // The part the keyboard starts on.
  virtual int firstPart() const { return 0; }
  virtual void paintChart(QPainter& painter, const ui::Theme& theme) = 0;

  // `title` names the picture; `alternative` is its summary and numbers.
  void setTexts(const QString& title, const QString& alternative);
  // Forgets a pick that the new data no longer has.
  void dataChanged();
  // The band under the drawing where the picked value is written.
  static constexpr int kReadoutHeight = 22;
  AppScope& scope_;

  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void showCurrent();

  QString title_;
  std::optional<int> current_;
};

}  // namespace orvane::screens::progress
