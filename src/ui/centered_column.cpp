/*
 * Places its child by hand at each resize: with a limit of 600, a width of 1000 puts it at x =
 * 200, full height.
 */
#include "ui/centered_column.h"

#include <algorithm>

namespace orvane::ui {

CenteredColumn::CenteredColumn(QWidget* child, int maxWidth, QWidget* parent)
    : QWidget(parent), child_(child), maxWidth_(maxWidth) {
  child_->setParent(this);
}

void CenteredColumn::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int width = std::min(maxWidth_, this->width());
  child_->setGeometry((this->width() - width) / 2, 0, width, height());
}

}  // namespace orvane::ui
