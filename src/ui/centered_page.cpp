#include "ui/centered_page.h"

#include <QHBoxLayout>
#include <QWidget>

namespace orvane::ui {

QWidget* centeredPage(QWidget* content, int maxWidth, int sideMargin) {
  auto* page = new QWidget;
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(sideMargin, 0, sideMargin, 0);
  row->setSpacing(0);
  content->setMaximumWidth(maxWidth);
  // The content takes the width first; the side room only gets what is left beyond `maxWidth`.
  row->addStretch(0);
  row->addWidget(content, 1);
  row->addStretch(0);
  return page;
}

}  // namespace orvane::ui
