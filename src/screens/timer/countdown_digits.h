#pragma once
// The time left in very large type. Each character sits in a cell as wide as the widest digit, so the
// text does not shift as the seconds change, and only this widget repaints when they do.

#include <QWidget>

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class CountdownDigits : public QWidget {
  Q_OBJECT

 public:
  explicit CountdownDigits(AppScope& scope, QWidget* parent = nullptr);

  // Repaints only when the text changes.
  void setText(const QString& text);
  QString text() const { return text_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The largest type, up to the full size, in which the text fits the width.
  void fitFont();
  QFont fontOfSize(int pixelSize) const;
  int cellWidth(const QFontMetrics& metrics, QChar character) const;
  int textWidth(const QFont& font) const;

  AppScope& scope_;
  QString text_;
  QFont font_;
};

}  // namespace orvane::screens
