#pragma once
// Holds one child at most `maxWidth` wide, centred, with the space beyond left empty.

#include <QWidget>

namespace orvane::ui {

class CenteredColumn : public QWidget {
 public:
  CenteredColumn(QWidget* child, int maxWidth, QWidget* parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* child_;
  int maxWidth_;
};

}  // namespace orvane::ui
