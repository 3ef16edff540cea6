#pragma once
// A block of the course editor that lists records of the draft, one removable row each, above the
// button that adds one. The exams and topics blocks are such lists.

#include <vector>

#include "screens/courses/editor_section.h"

namespace orvane::screens {

class RowListSection : public EditorSection {
  Q_OBJECT

 public:
  // What a block says and how its parts are named: rows are `rowName` with their index ("examRow0").
  struct Look {
    QString heading;
    QString note;
    QString icon;
    QString rowName;
    QString addName;
    QString addText;
  };
  struct Row {
    QString title;
    QString detail;
  };

 Q_SIGNALS:
  void addRequested();
  void removeRequested(std::size_t index);

 protected:
  RowListSection(AppScope& scope, Look look, QWidget* parent);

  void showRows(std::vector<Row> rows);
  void applyTheme() override;

 private:
  Look look_;
  std::vector<Row> rows_;
  QVBoxLayout* list_;
};

}  // namespace orvane::screens
