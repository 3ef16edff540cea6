/*
 * Builds a heading, a list and an add button once, then refills the list from a kept copy of the
 * rows whenever showRows is called or the theme changes.
 */
#include "screens/courses/row_list_section.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "screens/courses/editor_row.h"

namespace orvane::screens {

RowListSection::RowListSection(AppScope& scope, Look look, QWidget* parent)
    : EditorSection(scope, parent), look_(std::move(look)), list_(new QVBoxLayout) {
  addHeading(look_.heading, look_.note);
  list_->setSpacing(2);
  column()->addLayout(list_);
  QPushButton* add = addButton(look_.addName, look_.addText);
  connect(add, &QPushButton::clicked, this, &RowListSection::addRequested);
  column()->addWidget(add, 0, Qt::AlignLeft);
}

void RowListSection::showRows(std::vector<Row> rows) {
  rows_ = std::move(rows);
  clearRows(*list_);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    auto* row = new EditorRow(scope_, look_.icon, rows_[i].title, rows_[i].detail, false);
    row->setObjectName(look_.rowName + QString::number(i));
    // `i` is the row's place in the list last shown; after a removal the owner has to call
    // showRows again so that later rows get their new indices.
    connect(row, &EditorRow::removeRequested, this, [this, i] { Q_EMIT removeRequested(i); });
    list_->addWidget(row);
  }
}

void RowListSection::applyTheme() {
  EditorSection::applyTheme();
  // showRows takes its argument by value, so this passes a copy and rows_ is not moved into
  // itself.
  showRows(rows_);
}

}  // namespace orvane::screens
