#include "screens/courses/centered_page.h"

#include <QHBoxLayout>
#include <QWidget>

namespace orvane::screens {

QWidget* centeredPage(QWidget* content, int maxWidth) {
  auto* page = new QWidget;
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  content->setMaximumWidth(maxWidth);
  // The content takes the width first; the side room only gets what is left beyond `maxWidth`.
  row->addStretch(0);
  row->addWidget(content, 1);
  row->addStretch(0);
  return page;
}

}  // namespace orvane::screens
