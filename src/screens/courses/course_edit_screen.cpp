/*
 * Runs the course editor from its fields to the stored course. Texts, colour and dates live in the
 * section widgets; meetings, exams and topics live in draft_, where they are changed first and
 * then shown again by the refresh methods. The constructor builds, connects and loads, then takes
 * the snapshot opened_ that hasChanges() compares with. save() checks the fields, builds a Course
 * and hands it to the state with the draft. The screen may be destroyed during a dialog or a save,
 * so such methods hold a QPointer to it.
 */
#include "screens/courses/course_edit_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "i18n/localized_error.h"
#include "models/errors.h"
#include "platform/utf8.h"
#include "screens/courses/changed_elsewhere_dialog.h"
#include "screens/courses/class_hours_section.h"
#include "screens/courses/class_meeting_dialog.h"
#include "screens/courses/color_swatches.h"
#include "screens/courses/course_name_section.h"
#include "screens/courses/courses_rules.h"
#include "screens/courses/exam_dialog.h"
#include "screens/courses/exams_section.h"
#include "screens/courses/form_field.h"
#include "screens/courses/study_time_section.h"
#include "screens/courses/term_section.h"
#include "screens/courses/timetable_import.h"
#include "screens/courses/timetable_section.h"
#include "screens/courses/topics_section.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/cards/card_parts.h"
#include "ui/centered_page.h"
#include "ui/confirm_dialog.h"
#include "ui/discard_changes.h"
#include "ui/label_style.h"
#include "ui/picker_field.h"

namespace orvane::screens {
namespace {

constexpr int kMaxFormWidth = 640;
// The term proposed for a new course: 112 days are 16 weeks, so a start on 1 March gives an end on
// 21 June.
constexpr int kTermDays = 112;

void showSaveFailure(const AppScope& scope, const std::exception& error) {
  scope.services().showMessage(scope.i18n("Could not save: ") +
                               QString::fromStdString(localizedError(error, scope.texts())));
}

}  // namespace

// The course moves into draft_, so the later initializers read draft_.edited. For an existing
// course studyHoursTouched_ starts true, which keeps its stored study hours when the credits
// change. The sections get their parent when buildForm() puts them in the column.
CourseEditScreen::CourseEditScreen(AppScope& scope, std::optional<Course> course, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      draft_(std::move(course)),
      studyHoursTouched_(draft_.edited.has_value()),
      scroll_(new QScrollArea),
      nameSection_(new CourseNameSection(scope, draft_.edited)),
      classHours_(new ClassHoursSection(scope, draft_.edited)),
      timetable_(new TimetableSection(scope)),
      studyTime_(new StudyTimeSection(scope, draft_.edited)),
      term_(new TermSection(
          scope, draft_.edited ? draft_.edited->startDate : scope.state().today(),
          draft_.edited ? draft_.edited->endDate : scope.state().today() + std::chrono::days{kTermDays})),
      exams_(new ExamsSection(scope)),
      topics_(new TopicsSection(scope)) {
  setObjectName(QStringLiteral("courseEditScreen"));
  scroll_->setFrameShape(QFrame::NoFrame);
  // Tab goes to the controls inside, which scroll into view; the area itself is no stop.
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setWidget(ui::centeredPage(buildForm(), kMaxFormWidth));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(buildHeader());
  layout->addWidget(scroll_, 1);

  // Connected before the first fill, so text set by onDependencyChange() already reaches the
  // handlers.
  connectSections();
  connect(&scope_, &AppScope::changed, this, &CourseEditScreen::onDependencyChange);
  connect(&scope_, &AppScope::themeChanged, this, &CourseEditScreen::applyTheme);
  onDependencyChange();
  // Styles back_ and delete_, so buildHeader() must have run.
  applyTheme();
  // Taken after the decimal separators are in place; otherwise a field turned from "3.5" into
  // "3,5" would count as an unsaved change.
  opened_ = formValues();
  setFocusProxy(nameSection_->name()->edit());
}

void CourseEditScreen::connectSections() {
  // Enter in one of these fields saves the course, by the same path as the button.
  for (FormField* field : {nameSection_->name(), classHours_->credits(), classHours_->lectures(),
                           classHours_->lectureHours(), studyTime_->hours()})
    connect(field->edit(), &QLineEdit::returnPressed, this, &CourseEditScreen::save);
  connect(classHours_->credits()->edit(), &QLineEdit::textChanged, this, &CourseEditScreen::onCreditsChanged);
  // textEdited fires for the user's typing but not for setText(), so hours filled in from the
  // credits do not count as touched. The hint below uses textChanged because it must follow both.
  connect(studyTime_->hours()->edit(), &QLineEdit::textEdited, this, [this] { studyHoursTouched_ = true; });
  connect(studyTime_->hours()->edit(), &QLineEdit::textChanged, this, &CourseEditScreen::refreshStudyHint);
  // These two fields decide whether the summary offers to take over the timetable's numbers.
  for (FormField* field : {classHours_->lectures(), classHours_->lectureHours()})
    connect(field->edit(), &QLineEdit::textChanged, this, &CourseEditScreen::refreshSummary);
  connect(timetable_, &TimetableSection::addRequested, this, [this] { editMeeting(std::nullopt); });
  connect(timetable_, &TimetableSection::editRequested, this, [this](std::size_t i) { editMeeting(i); });
  // The index is a position in the draft's list, so the list is shown again at once to keep rows
  // and positions in step.
  connect(timetable_, &TimetableSection::removeRequested, this, [this](std::size_t i) {
    draft_.removeMeeting(i);
    refreshMeetings();
  });
  connect(timetable_, &TimetableSection::importRequested, this, &CourseEditScreen::importClasses);
  connect(timetable_, &TimetableSection::useAboveRequested, this, &CourseEditScreen::useTimetable);
  connect(exams_, &ExamsSection::addRequested, this, &CourseEditScreen::addExam);
  connect(exams_, &ExamsSection::removeRequested, this, [this](std::size_t i) {
    draft_.removeExam(i);
    refreshExams();
  });
  connect(topics_, &TopicsSection::addRequested, this, &CourseEditScreen::addTopic);
  connect(topics_, &TopicsSection::removeRequested, this, [this](std::size_t i) {
    draft_.removeTopic(i);
    refreshTopics();
  });
}

QWidget* CourseEditScreen::buildHeader() {
  auto* header = new QWidget;
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(8, 8, 8, 8);
  back_ = new QToolButton;
  back_->setObjectName(QStringLiteral("editorBack"));
  connect(back_, &QToolButton::clicked, this, &CourseEditScreen::leave);
  auto* title = new QLabel(draft_.edited ? scope_.i18n("Edit course") : scope_.i18n("Add course"));
  title->setObjectName(QStringLiteral("editorTitle"));
  ui::styleText(*title, scope_.theme().text.titleLarge, scope_.theme(), ui::TextRole::plain);
  row->addWidget(back_);
  row->addWidget(title, 1);
  // A new course has nothing stored to delete, so delete_ is not made and applyTheme() tests for
  // it.
  if (draft_.edited) {
    delete_ = new QToolButton;
    delete_->setObjectName(QStringLiteral("deleteCourse"));
    connect(delete_, &QToolButton::clicked, this, &CourseEditScreen::confirmDelete);
    row->addWidget(delete_);
  }
  return header;
}

QWidget* CourseEditScreen::buildForm() {
  auto* form = new QWidget;
  auto* column = new QVBoxLayout(form);
  column->setContentsMargins(16, 8, 16, 32);
  column->setSpacing(10);
  // This is the order on the page. The list's type is spelled out because the sections are of
  // different classes.
  for (EditorSection* section : std::initializer_list<EditorSection*>{nameSection_, classHours_, timetable_,
                                                                      studyTime_, term_, exams_, topics_})
    column->addWidget(section);
  save_ = new QPushButton;
  save_->setObjectName(QStringLiteral("saveCourse"));
  save_->setProperty("variant", QStringLiteral("filled"));
  connect(save_, &QPushButton::clicked, this, &CourseEditScreen::save);
  column->addSpacing(24);
  column->addWidget(save_);
  // Gives the button its first text and accessible name.
  setSaving(false);
  return form;
}

// Runs again on a theme change because the icons are drawn in the theme's colours.
void CourseEditScreen::applyTheme() {
  const ui::ColorScheme& s = scope_.theme().scheme;
  ui::styleIconButton(*back_, QStringLiteral("arrow_back"), false, s.onSurface, scope_.i18n("Back"));
  if (delete_)
    ui::styleIconButton(*delete_, QStringLiteral("delete"), false, s.error, scope_.i18n("Delete course"));
}

// Runs from the constructor and again whenever the scope changes. The two flags make the first two
// steps happen once, while the hint is refreshed each time because it depends on the settings.
void CourseEditScreen::onDependencyChange() {
  if (!separatorApplied_) {
    separatorApplied_ = true;
    decimalSeparator_ = decimalSeparatorFor(scope_.formatting());
    // With a comma as separator "3.5" becomes "3,5". The number of lectures is left out because it
    // is a whole number.
    for (FormField* field : {classHours_->credits(), classHours_->lectureHours(), studyTime_->hours()})
      field->setText(field->text().replace(QLatin1Char('.'), fromUtf8(decimalSeparator_)));
  }
  // Loading again on a later change would overwrite the meetings, exams and topics edited since.
  if (!loaded_) {
    draft_.load(scope_.state());
    loaded_ = true;
    refreshMeetings();
    refreshExams();
    refreshTopics();
  }
  refreshStudyHint();
}

// Study hours follow the credits until the user types some. Credits that give no result leave the
// last hours standing.
void CourseEditScreen::onCreditsChanged() {
  if (studyHoursTouched_) return;
  if (const auto study =
          studyHoursFromCredits(classHours_->credits()->text().toStdString(), decimalSeparator_))
    studyTime_->hours()->setText(fromUtf8(*study));
}

// Checks the text and number fields; the order of the term's dates is checked in save(). The array
// follows the order on the page, so the first failure is the topmost one.
bool CourseEditScreen::validate() {
  const std::pair<FormField*, FieldProblem> checks[] = {
      {nameSection_->name(), checkRequired(nameSection_->name()->text().toStdString())},
      {classHours_->credits(), checkPositiveNumber(classHours_->credits()->text().toStdString())},
      {classHours_->lectures(), checkNonNegativeInt(classHours_->lectures()->text().toStdString())},
      {classHours_->lectureHours(),
       checkNonNegativeNumber(classHours_->lectureHours()->text().toStdString())},
      {studyTime_->hours(), checkPositiveNumber(studyTime_->hours()->text().toStdString())},
  };
  FormField* firstFailing = nullptr;
  for (const auto& [field, problem] : checks) {
    // Set for passing fields too, so an error from an earlier attempt is replaced. With bad
    // credits and bad study hours both are marked, and the credits get the focus.
    field->setError(fromUtf8(fieldProblemText(problem, scope_.texts())));
    if (problem != FieldProblem::none && !firstFailing) firstFailing = field;
  }
  if (firstFailing) {
    scroll_->ensureWidgetVisible(firstFailing);
    firstFailing->edit()->setFocus();
  }
  return firstFailing == nullptr;
}

// Compares texts as typed, so "3" changed to "3.0" is a change, while typing something and
// restoring it is not.
CourseEditScreen::FormValues CourseEditScreen::formValues() const {
  return {{nameSection_->name()->text(), classHours_->credits()->text(), classHours_->lectures()->text(),
           classHours_->lectureHours()->text(), studyTime_->hours()->text()},
          nameSection_->swatches()->chosen(),
          term_->start()->day(),
          term_->end()->day()};
}

// Reads the fields without checking them, so validate() comes first. A field that yields no number
// becomes 0, and an id of 0 marks a new course.
Course CourseEditScreen::buildCourse() const {
  Course course;
  course.id = draft_.edited ? draft_.edited->id : 0;
  course.name = nameSection_->name()->text().trimmed().toStdString();
  course.colorIndex = nameSection_->swatches()->chosen();
  course.credits = readNumberField(classHours_->credits()->text().toStdString()).value_or(0);
  course.lecturesPerWeek = readWholeNumberField(classHours_->lectures()->text().toStdString()).value_or(0);
  course.weeklyLectureHours = readNumberField(classHours_->lectureHours()->text().toStdString()).value_or(0);
  course.weeklyStudyHours = readNumberField(studyTime_->hours()->text().toStdString()).value_or(0);
  course.startDate = term_->start()->day();
  course.endDate = term_->end()->day();
  // No field shows the origin, so it is carried over; otherwise saving an edit would reset it.
  if (draft_.edited) course.origin = draft_.edited->origin;
  return course;
}

void CourseEditScreen::save() {
  // Enter in a field calls save() directly, so the disabled button alone would not stop a second
  // save.
  if (saving_) return;
  if (!validate()) return;
  // Equal dates pass: a term may last a single day.
  if (term_->end()->day() < term_->start()->day()) {
    scope_.services().showMessage(scope_.i18n("The end date is before the start date."));
    return;
  }
  // Built before the attempt, so that saveAfterChangedElsewhere() can store the same values.
  const Course course = buildCourse();
  setSaving(true);
  const QPointer<CourseEditScreen> alive(this);
  try {
    scope_.state().saveCourse(draft_.toEdit(course));
  } catch (const ChangedElsewhereError&) {
    if (!alive) return;
    // Released before the question is asked, so the button works again if the user chooses to
    // stay.
    setSaving(false);
    saveAfterChangedElsewhere(course);
    return;
  } catch (const std::exception& error) {
    if (!alive) return;
    setSaving(false);
    showSaveFailure(scope_, error);
    return;
  }
  if (!alive) return;
  scope_.services().reportChange(draft_.edited
                                     ? scope_.i18n("Course updated. Regenerate the plan to apply changes.")
                                     : scope_.i18n("Course added. Generate a plan from the Dashboard when "
                                                   "you're done adding courses."));
  setSaving(false);
  closePage();
}

// Discarding closes the page without a save, and saving as new stores the draft as a separate
// course. Another answer returns to the editor with the fields and the draft as they were.
void CourseEditScreen::saveAfterChangedElsewhere(const Course& course) {
  const QPointer<CourseEditScreen> alive(this);
  const ChangedElsewhereChoice choice = askChangedElsewhere(scope_, this);
  if (!alive) return;
  if (choice == ChangedElsewhereChoice::discard) return closePage();
  if (choice != ChangedElsewhereChoice::saveAsNew) return;
  setSaving(true);
  try {
    // A failure here is just reported, whatever its kind, and the page stays open for another try.
    scope_.state().saveCourse(draft_.toNewCourseEdit(course));
  } catch (const std::exception& error) {
    if (!alive) return;
    setSaving(false);
    showSaveFailure(scope_, error);
    return;
  }
  if (!alive) return;
  scope_.services().reportChange(
      scope_.i18n("Saved as a new course. Generate a plan from the Dashboard to include it."));
  setSaving(false);
  closePage();
}

void CourseEditScreen::confirmDelete() {
  // Guards the access to draft_.edited below; a new course has no id to delete.
  if (!draft_.edited) return;
  const QPointer<CourseEditScreen> alive(this);
  const bool yes = ui::confirmDestructive(
      scope_, this, scope_.i18n("Delete course?"),
      scope_.i18n("This removes the course with all its exams, topics and sessions. This cannot be undone."),
      scope_.i18n("Delete"));
  if (!yes || !alive) return;
  try {
    scope_.state().deleteCourse(draft_.edited->id);
  } catch (const std::exception& error) {
    if (!alive) return;
    scope_.services().showMessage(scope_.i18n("Could not delete: ") +
                                  QString::fromStdString(localizedError(error, scope_.texts())));
    return;
  }
  scope_.services().reportChange(scope_.i18n("Course deleted"));
  if (alive) closePage();
}

bool CourseEditScreen::hasChanges() const {
  return formValues() != opened_ || draft_.listsChanged();
}

// Answers true without asking when nothing has changed.
bool CourseEditScreen::confirmLeave() {
  return !hasChanges() || ui::confirmDiscardChanges(scope_, this);
}

void CourseEditScreen::leave() {
  const QPointer<CourseEditScreen> alive(this);
  // The order matters: the question may outlast the screen, so alive is read after it.
  if (confirmLeave() && alive) closePage();
}

// When the services do not close the page, the screen removes itself. deleteLater() waits for the
// event loop, because the caller is often still running inside one of this object's methods.
void CourseEditScreen::closePage() {
  if (!scope_.services().closePage(this)) deleteLater();
}

void CourseEditScreen::editMeeting(std::optional<std::size_t> index) {
  // An index past the end opens the dialog for a new class: with 3 meetings, index 5 gives no
  // edited one, and putMeetings() below then gets no index to replace.
  const std::optional<ClassMeeting> edited =
      index && *index < draft_.meetings.size() ? std::optional(draft_.meetings[*index]) : std::nullopt;
  const QPointer<CourseEditScreen> alive(this);
  const auto answer = showClassMeetingDialog(scope_, this, edited);
  // An empty answer means cancelled, which leaves the draft untouched.
  if (!alive || !answer) return;
  draft_.putMeetings(edited ? index : std::nullopt, *answer);
  refreshMeetings();
}

void CourseEditScreen::importClasses() {
  const QPointer<CourseEditScreen> alive(this);
  // The import works on draft_ itself. When it returns false nothing is shown again.
  if (!importTimetableInto(scope_, this, draft_, nameSection_->name()->text()) || !alive) return;
  refreshMeetings();
  refreshExams();
}

void CourseEditScreen::addExam() {
  const QPointer<CourseEditScreen> alive(this);
  const auto answer = showExamDialog(scope_, this, term_->end()->day());
  if (!alive || !answer) return;
  // An id of 0 marks the exam as new. The course id is 0 as well while the course has not been
  // saved.
  draft_.exams.push_back(Exam{0, draft_.courseId(), answer->first.toStdString(), answer->second});
  refreshExams();
}

void CourseEditScreen::addTopic() {
  const QPointer<CourseEditScreen> alive(this);
  const auto answer = showTopicDialog(scope_, this);
  // A name of nothing but spaces is treated like a cancel.
  if (!alive || !answer || answer->trimmed().isEmpty()) return;
  Topic topic;
  topic.courseId = draft_.courseId();
  topic.name = answer->trimmed().toStdString();
  topic.box = 1;
  draft_.topics.push_back(topic);
  refreshTopics();
}

// Copies the timetable's totals into the lecture fields: two meetings give "2" lectures. Each
// changed text runs refreshSummary(), so the offer to copy is judged again without a call here.
void CourseEditScreen::useTimetable() {
  classHours_->lectureHours()->setText(
      fromUtf8(editorNumber(scheduledClassHours(draft_.meetings), decimalSeparator_)));
  classHours_->lectures()->setText(QString::number(draft_.meetings.size()));
}

// Keeps the flag, the button's state and its texts in step, so each way out of a save that leaves
// the screen open has to call it with false.
void CourseEditScreen::setSaving(bool saving) {
  saving_ = saving;
  save_->setEnabled(!saving);
  save_->setText(saving          ? scope_.i18n("Saving…")
                 : draft_.edited ? scope_.i18n("Save changes")
                                 : scope_.i18n("Save course"));
  save_->setAccessibleName(save_->text());
}

// The summary is worked out from the meetings, so it is renewed with them.
void CourseEditScreen::refreshMeetings() {
  timetable_->showMeetings(draft_.meetings);
  refreshSummary();
}

void CourseEditScreen::refreshExams() {
  exams_->showExams(draft_.exams);
}

void CourseEditScreen::refreshTopics() {
  topics_->showTopics(draft_.topics);
}

void CourseEditScreen::refreshSummary() {
  // Without meetings there is nothing to compare, so the summary is emptied and the offer to use
  // it withdrawn.
  if (draft_.meetings.empty()) return timetable_->showSummary({}, false);
  // The second argument is true while the lecture fields differ from the timetable.
  timetable_->showSummary(
      fromUtf8(timetableSummary(draft_.meetings, decimalSeparator_, scope_.texts())),
      !lectureFieldsMatchTimetable(classHours_->lectureHours()->text().toStdString(),
                                   classHours_->lectures()->text().toStdString(), draft_.meetings));
}

// Depends on the typed hours and on the session length in the settings, so it is called for
// changes to either.
void CourseEditScreen::refreshStudyHint() {
  studyTime_->showHint(fromUtf8(studyHint(studyTime_->hours()->text().toStdString(),
                                          scope_.state().settings().sessionMinutes, scope_.formatting())));
}

}  // namespace orvane::screens
