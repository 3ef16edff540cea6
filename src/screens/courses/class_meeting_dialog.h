#pragma once
// The dialog that adds one weekly class, the same class on several weekdays at once, or edits one.
// It answers the meetings to keep in the editor's working copy; it never writes to the state.

#include <QDialog>
#include <QMetaType>
#include <QPointer>
#include <array>
#include <optional>
#include <set>
#include <vector>

#include "models/class_meeting.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvane {
class AppScope;
}

namespace orvane::ui {
class TimeField;
}  // namespace orvane::ui

namespace orvane::screens {

class FormField;
enum class MeetingProblem;

class ClassMeetingDialog : public QDialog {
  Q_OBJECT

 public:
  ClassMeetingDialog(AppScope& scope, std::optional<ClassMeeting> edited, QWidget* parent = nullptr);

  // The meetings answered on confirm; empty until then.
  const std::vector<ClassMeeting>& answer() const { return answer_; }
  QString errorText() const;
  QString confirmText() const;

  void toggleWeekday(int weekday);
  void setStart(std::int64_t minute);
  void setEnd(std::int64_t minute);
  void setOnline(bool online);
  // Checks what was chosen; closes with the meetings, or shows why not and stays open.
  void submit();

 private:
  void refresh();
  // Shows why the choice cannot be kept, announced and as the description of the controls it concerns.
  void showProblem(MeetingProblem problem);
  void clearProblem();

  AppScope& scope_;
  std::optional<ClassMeeting> edited_;
  std::set<int> weekdays_;
  std::int64_t start_;
  std::int64_t end_;
  bool online_;
  std::array<QPushButton*, 7> chips_{};
  ui::TimeField* startField_;
  ui::TimeField* endField_;
  FormField* kind_;
  QPushButton* inPerson_;
  QPushButton* onlineButton_;
  FormField* link_;
  FormField* classroom_;
  QLabel* error_;
  std::vector<QPointer<QWidget>> describedByError_;
  QPushButton* confirm_;
  std::vector<ClassMeeting> answer_;
};

// The meetings, or nothing when cancelled. Tests answer it through the dialog seam with a
// std::vector<ClassMeeting>.
std::optional<std::vector<ClassMeeting>> showClassMeetingDialog(AppScope& scope, QWidget* parent,
                                                                const std::optional<ClassMeeting>& edited);

}  // namespace orvane::screens

Q_DECLARE_METATYPE(std::vector<orvane::ClassMeeting>)
