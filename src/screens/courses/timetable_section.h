#pragma once
// The course editor's "Class schedule" block: one row per working meeting, the buttons that add or
// import classes, and what the timetable sums up to, with "Use above" where the class fields differ.

#include <vector>

#include "models/class_meeting.h"
#include "screens/courses/editor_section.h"

class QBoxLayout;

namespace orvane::screens {

class TimetableSection : public EditorSection {
  Q_OBJECT

 public:
  explicit TimetableSection(AppScope& scope, QWidget* parent = nullptr);

  void showMeetings(const std::vector<ClassMeeting>& meetings);
  // An empty summary hides the summary line.
  void showSummary(const QString& summary, bool offerUseAbove);

 Q_SIGNALS:
  void addRequested();
  void importRequested();
  void editRequested(std::size_t index);
  void removeRequested(std::size_t index);
  void useAboveRequested();

 protected:
  void applyTheme() override;
  // Puts the add and import buttons one under the other where they do not fit side by side.
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<ClassMeeting> meetings_;
  QVBoxLayout* rows_;
  QBoxLayout* buttons_;
  QPushButton* add_;
  QPushButton* import_;
  QWidget* summaryRow_;
  QLabel* summary_;
  QPushButton* useAbove_;
};

}  // namespace orvane::screens
