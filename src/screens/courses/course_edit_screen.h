#pragma once
// The page on top of the home shell in which a course is created, changed or deleted with its class
// timetable, exams and topics, one section widget for each block. It works on a private copy and
// writes only when saved; leaving it (the back button, Esc, Alt+Left, closing the window) with changes
// asks before they are discarded.

#include <QStringList>
#include <QWidget>
#include <optional>

#include "models/course.h"
#include "screens/courses/course_draft.h"
#include "ui/leave_guard.h"

class QPushButton;
class QScrollArea;
class QToolButton;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class ClassHoursSection;
class CourseNameSection;
class ExamsSection;
class StudyTimeSection;
class TermSection;
class TimetableSection;
class TopicsSection;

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
  void connectSections();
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

  AppScope& scope_;
  CourseDraft draft_;
  std::string decimalSeparator_ = ".";
  bool separatorApplied_ = false;
  bool loaded_ = false;
  bool saving_ = false;
  bool studyHoursTouched_;
  FormValues opened_;

  QToolButton* back_ = nullptr;
  QToolButton* delete_ = nullptr;
  QScrollArea* scroll_;
  CourseNameSection* nameSection_;
  ClassHoursSection* classHours_;
  TimetableSection* timetable_;
  StudyTimeSection* studyTime_;
  TermSection* term_;
  ExamsSection* exams_;
  TopicsSection* topics_;
  QPushButton* save_ = nullptr;
};

}  // namespace orvane::screens
