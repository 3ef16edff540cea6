#pragma once
// The page on top of the home shell in which a course is created, changed or deleted with its class
// timetable, exams and topics. It works on a private copy and writes only when saved; leaving it (the
// back button, Esc, Alt+Left, closing the window) with changes asks before they are discarded.

#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "models/course.h"
#include "screens/courses/course_draft.h"
#include "ui/leave_guard.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace orvane {
class AppScope;
}

namespace orvane::ui {
class DateField;
}  // namespace orvane::ui

namespace orvane::screens {

class ColorSwatches;

class FormField;

class CourseEditScreen : public QWidget, public ui::LeaveGuard {
  Q_OBJECT

 public:
  // Edits `course`, or a new course when none is given.
  CourseEditScreen(AppScope& scope, std::optional<Course> course, QWidget* parent = nullptr);

  const CourseDraft& draft() const { return draft_; }
  bool isSaving() const { return saving_; }
  // Whether the form or the working lists differ from what the editor opened with.
  bool hasChanges() const;
  // Without changes at once; with changes once the user chose to discard them.
  bool confirmLeave() override;

  // What the buttons and rows do, also reachable for tests.
  void save();
  void confirmDelete();
  void editMeeting(std::optional<std::size_t> index);
  void importClasses();
  void addExam();
  void addTopic();
  void useTimetable();
  // Back: closes the editor, asking first when it holds changes.
  void leave();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the form's own inputs hold, to tell a change from what the editor opened with.
  struct FormValues {
    QStringList texts;
    std::int64_t colorIndex = 0;
    CalendarDay start;
    CalendarDay end;
    bool operator==(const FormValues&) const = default;
  };

  QWidget* buildHeader();
  QWidget* buildForm();
  QWidget* section(const QString& title, const QString& note = {});
  QPushButton* addButton(const QString& objectName, const QString& text);
  void onDependencyChange();
  void applyTheme();
  void onCreditsChanged();
  bool validate();
  Course buildCourse() const;
  FormValues formValues() const;
  void saveAfterChangedElsewhere(const Course& course);
  void closePage();
  void setSaving(bool saving);
  void refreshMeetings();
  void refreshExams();
  void refreshTopics();
  void refreshSummary();
  void refreshStudyHint();
  void arrangeClassFields(bool narrow);

  AppScope& scope_;
  CourseDraft draft_;
  QString decimalSeparator_ = QStringLiteral(".");
  bool separatorApplied_ = false;
  bool loaded_ = false;
  bool saving_ = false;
  bool studyHoursTouched_;
  bool narrowClasses_ = false;
  FormValues opened_;

  QToolButton* back_ = nullptr;
  QToolButton* delete_ = nullptr;
  std::vector<QPushButton*> addButtons_;
  std::vector<QLabel*> notes_;
  QScrollArea* scroll_;
  QWidget* form_ = nullptr;
  FormField* name_;
  ColorSwatches* swatches_;
  FormField* credits_;
  FormField* lectures_;
  FormField* lectureHours_;
  QGridLayout* classFields_ = nullptr;
  QVBoxLayout* meetingRows_ = nullptr;
  QWidget* summaryRow_ = nullptr;
  QLabel* summary_ = nullptr;
  QPushButton* useAbove_ = nullptr;
  FormField* studyHours_;
  QLabel* studyHint_ = nullptr;
  ui::DateField* startDate_;
  ui::DateField* endDate_;
  QVBoxLayout* examRows_ = nullptr;
  QVBoxLayout* topicRows_ = nullptr;
  QPushButton* save_ = nullptr;
};

}  // namespace orvane::screens
