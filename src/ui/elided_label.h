#pragma once
// A one-line label that cuts its text with an ellipsis when it has less room than the text needs.

#include <QLabel>

namespace orvane::ui {

class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvane::ui
