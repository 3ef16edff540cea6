/*
 * Flows items into lines, with arrange doing both the measuring for heightForWidth and the placing
 * for setGeometry, so both break lines by the same rule.
 */
#include "screens/tasks/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace orvane::screens {

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), horizontalSpacing_(horizontalSpacing), verticalSpacing_(verticalSpacing) {
  setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

// The layout owns the item from here on; the destructor deletes those still held.
void FlowLayout::addItem(QLayoutItem* item) {
  items_.append(item);
}

QLayoutItem* FlowLayout::takeAt(int index) {
  // Null past the end is what stops the destructor's loop.
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

// Width and height grow separately: minimums of 80x16 and 50x20 give 80x20.
QSize FlowLayout::minimumSize() const {
  QSize size;
  for (const QLayoutItem* item : items_)
    if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
  return size;
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
  int x = rect.x();
  int y = rect.y();
  int lineHeight = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize hint = item->sizeHint();
    // The first item of a line never wraps, however wide. In a width of 100 with spacing 14, an
    // item of 50 leaves x at 64, and a next one of 40 would end at 104, so it wraps.
    if (x > rect.x() && x + hint.width() > rect.right() + 1) {
      x = rect.x();
      y += lineHeight + verticalSpacing_;
      lineHeight = 0;
    }
    const int width = std::min(hint.width(), rect.width());
    if (apply) item->setGeometry(QRect(QPoint(x, y), QSize(width, hint.height())));
    x += width + horizontalSpacing_;
    lineHeight = std::max(lineHeight, hint.height());
  }
  return y + lineHeight - rect.y();
}

}  // namespace orvane::screens
