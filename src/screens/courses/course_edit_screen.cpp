#include "screens/courses/course_edit_screen.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "i18n/localized_error.h"
#include "models/errors.h"
#include "screens/courses/changed_elsewhere_dialog.h"
#include "screens/courses/class_meeting_dialog.h"
#include "screens/courses/color_swatches.h"
#include "screens/courses/courses_rules.h"
#include "screens/courses/editor_row.h"
#include "screens/courses/exam_dialog.h"
#include "screens/courses/form_field.h"
#include "screens/courses/timetable_import.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/cards/card_parts.h"
#include "ui/cards/format_minute.h"
#include "ui/centered_page.h"
#include "ui/confirm_dialog.h"
#include "ui/discard_changes.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"
#include "ui/picker_field.h"
#include "ui/section_label.h"
#include "ui/style_sheet.h"

namespace orvane::screens {
namespace {

constexpr int kMaxFormWidth = 640;
constexpr int kNarrowClassFields = 480;
constexpr int kTermDays = 112;

void clearRows(QVBoxLayout& rows) {
  // Later, not now: the row asking for its own removal is still inside its signal.
  while (QLayoutItem* item = rows.takeAt(0)) {
    item->widget()->hide();
    item->widget()->deleteLater();
    delete item;
  }
}

QString editorText(const std::optional<Course>& course, double Course::*field, const char* fresh) {
  return course ? editorNumber((*course).*field, QStringLiteral(".")) : QString::fromLatin1(fresh);
}

}  // namespace

CourseEditScreen::CourseEditScreen(AppScope& scope, std::optional<Course> course, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      draft_(std::move(course)),
      studyHoursTouched_(draft_.edited.has_value()),
      scroll_(new QScrollArea),
      name_(new FormField(scope, QStringLiteral("courseName"),
                          scope.text("Course name", "Nombre de la asignatura"),
                          scope.text("e.g. Calculus II", "Ej.: Cálculo II"))),
      swatches_(new ColorSwatches(scope, draft_.edited ? draft_.edited->colorIndex : 0)),
      credits_(new FormField(scope, QStringLiteral("credits"), scope.text("Credits", "Créditos"), {})),
      lectures_(new FormField(scope, QStringLiteral("lecturesPerWeek"),
                              scope.text("Lectures/week", "Clases/semana"), {})),
      lectureHours_(new FormField(scope, QStringLiteral("lectureHours"),
                                  scope.text("Lecture h/week", "Horas de clase/semana"), {})),
      studyHours_(new FormField(scope, QStringLiteral("studyHours"),
                                scope.text("Study hours / week", "Horas de estudio/semana"), {},
                                QStringLiteral("h"))),
      startDate_(new ui::DateField(scope, scope.text("Starts", "Inicio"),
                                   draft_.edited ? draft_.edited->startDate : scope.state().today())),
      endDate_(new ui::DateField(
          scope, scope.text("Ends", "Fin"),
          draft_.edited ? draft_.edited->endDate : scope.state().today() + std::chrono::days{kTermDays})) {
  setObjectName(QStringLiteral("courseEditScreen"));
  startDate_->setObjectName(QStringLiteral("termStarts"));
  endDate_->setObjectName(QStringLiteral("termEnds"));
  const std::optional<Course>& edited = draft_.edited;
  if (edited) name_->setText(QString::fromStdString(edited->name));
  credits_->setText(editorText(edited, &Course::credits, "3"));
  lectures_->setText(edited && edited->lecturesPerWeek != 0 ? QString::number(edited->lecturesPerWeek)
                                                            : QStringLiteral("2"));
  lectureHours_->setText(editorText(edited, &Course::weeklyLectureHours, "3"));
  studyHours_->setText(editorText(edited, &Course::weeklyStudyHours, "6"));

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

  for (FormField* field : {name_, credits_, lectures_, lectureHours_, studyHours_})
    connect(field->edit(), &QLineEdit::returnPressed, this, &CourseEditScreen::save);
  connect(credits_->edit(), &QLineEdit::textChanged, this, &CourseEditScreen::onCreditsChanged);
  connect(studyHours_->edit(), &QLineEdit::textEdited, this, [this] { studyHoursTouched_ = true; });
  connect(studyHours_->edit(), &QLineEdit::textChanged, this, &CourseEditScreen::refreshStudyHint);
  connect(lectures_->edit(), &QLineEdit::textChanged, this, &CourseEditScreen::refreshSummary);
  connect(lectureHours_->edit(), &QLineEdit::textChanged, this, &CourseEditScreen::refreshSummary);
  connect(&scope_, &AppScope::changed, this, &CourseEditScreen::onDependencyChange);
  connect(&scope_, &AppScope::themeChanged, this, &CourseEditScreen::applyTheme);
  onDependencyChange();
  applyTheme();
  opened_ = formValues();
  setFocusProxy(name_->edit());
}

QWidget* CourseEditScreen::buildHeader() {
  auto* header = new QWidget;
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(8, 8, 8, 8);
  auto* back = new QToolButton;
  back_ = back;
  back->setObjectName(QStringLiteral("editorBack"));
  connect(back, &QToolButton::clicked, this, &CourseEditScreen::leave);
  auto* title = new QLabel(draft_.edited ? scope_.text("Edit course", "Editar asignatura")
                                         : scope_.text("Add course", "Añadir asignatura"));
  title->setObjectName(QStringLiteral("editorTitle"));
  title->setFont(scope_.theme().text.titleLarge.font);
  row->addWidget(back);
  row->addWidget(title, 1);
  if (draft_.edited) {
    auto* remove = new QToolButton;
    delete_ = remove;
    remove->setObjectName(QStringLiteral("deleteCourse"));
    connect(remove, &QToolButton::clicked, this, &CourseEditScreen::confirmDelete);
    row->addWidget(remove);
  }
  return header;
}

QWidget* CourseEditScreen::section(const QString& title, const QString& note) {
  auto* block = new QWidget;
  auto* column = new QVBoxLayout(block);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  column->addWidget(new ui::SectionLabel(scope_, title));
  if (!note.isEmpty()) {
    auto* text = new QLabel(note);
    text->setWordWrap(true);
    notes_.push_back(text);
    column->addWidget(text);
  }
  return block;
}

QPushButton* CourseEditScreen::addButton(const QString& objectName, const QString& text) {
  auto* button = new QPushButton(text);
  addButtons_.push_back(button);
  button->setObjectName(objectName);
  button->setAccessibleName(text);
  button->setProperty("variant", QStringLiteral("outlined"));
  return button;
}

QWidget* CourseEditScreen::buildForm() {
  form_ = new QWidget;
  form_->installEventFilter(this);
  auto* form = new QVBoxLayout(form_);
  form->setContentsMargins(16, 8, 16, 32);
  form->setSpacing(10);
  form->addWidget(name_);
  form->addWidget(section(QStringLiteral("Color")));
  form->addWidget(swatches_);

  form->addWidget(
      section(scope_.text("Classes", "Clases"),
              scope_.text("How much class time this course has each week — informational, so you can "
                          "size your study time against it.",
                          "Cuánto tiempo de clase tiene esta asignatura cada semana. Es un dato "
                          "informativo que te ayuda a decidir cuánto tiempo dedicar al estudio.")));
  classFields_ = new QGridLayout;
  classFields_->setHorizontalSpacing(12);
  classFields_->setVerticalSpacing(10);
  form->addLayout(classFields_);
  arrangeClassFields(false);

  form->addWidget(
      section(scope_.text("Class schedule", "Horario de clases"),
              scope_.text("Your real timetable. Classes show up on the calendar next to the planned "
                          "study sessions, with the room or the link to join if the class is online.",
                          "Tu horario real. Las clases aparecen en el calendario junto a las sesiones de "
                          "estudio, con el aula o el enlace para unirte si son en línea.")));
  meetingRows_ = new QVBoxLayout;
  meetingRows_->setSpacing(2);
  form->addLayout(meetingRows_);
  QPushButton* addMeeting = addButton(QStringLiteral("addClass"), scope_.text("Add class", "Añadir clase"));
  connect(addMeeting, &QPushButton::clicked, this, [this] { editMeeting(std::nullopt); });
  QPushButton* importClasses = addButton(
      QStringLiteral("importClasses"),
      scope_.text("Import classes from a calendar file…", "Importar clases desde un archivo de calendario…"));
  connect(importClasses, &QPushButton::clicked, this, &CourseEditScreen::importClasses);
  auto* meetingButtons = new QHBoxLayout;
  meetingButtons->setSpacing(8);
  meetingButtons->addWidget(addMeeting);
  meetingButtons->addWidget(importClasses);
  meetingButtons->addStretch(1);
  form->addLayout(meetingButtons);
  summaryRow_ = new QWidget;
  auto* summary = new QHBoxLayout(summaryRow_);
  summary->setContentsMargins(0, 0, 0, 0);
  summary_ = new QLabel;
  summary_->setObjectName(QStringLiteral("timetableSummary"));
  summary_->setWordWrap(true);
  useAbove_ = new QPushButton(scope_.text("Use above", "Usar estos valores"));
  useAbove_->setObjectName(QStringLiteral("useAbove"));
  useAbove_->setAccessibleName(useAbove_->text());
  useAbove_->setProperty("variant", QStringLiteral("text"));
  connect(useAbove_, &QPushButton::clicked, this, &CourseEditScreen::useTimetable);
  summary->addWidget(summary_, 1);
  summary->addWidget(useAbove_);
  form->addWidget(summaryRow_);

  form->addWidget(
      section(scope_.text("Study time", "Tiempo de estudio"),
              scope_.text("The self-study hours you want to spend on this course each week (outside "
                          "lectures). This is what the planner spreads across the study time you set in "
                          "Settings.",
                          "Las horas que quieres dedicar a esta asignatura cada semana fuera de clase. El "
                          "planificador las distribuye dentro del tiempo de estudio que indiques en "
                          "Ajustes.")));
  form->addWidget(studyHours_);
  studyHint_ = new QLabel;
  studyHint_->setObjectName(QStringLiteral("studyHint"));
  studyHint_->setWordWrap(true);
  notes_.push_back(studyHint_);
  form->addWidget(studyHint_);

  form->addWidget(section(scope_.text("Term", "Periodo académico")));
  auto* term = new QHBoxLayout;
  term->setSpacing(12);
  term->addWidget(startDate_);
  term->addWidget(endDate_);
  form->addLayout(term);

  form->addWidget(section(scope_.text("Exams", "Exámenes")));
  examRows_ = new QVBoxLayout;
  examRows_->setSpacing(2);
  form->addLayout(examRows_);
  QPushButton* addExamButton =
      addButton(QStringLiteral("addExam"), scope_.text("Add exam date", "Añadir fecha de examen"));
  connect(addExamButton, &QPushButton::clicked, this, &CourseEditScreen::addExam);
  form->addWidget(addExamButton, 0, Qt::AlignLeft);

  form->addWidget(
      section(scope_.text("Topics (optional)", "Temas (opcional)"),
              scope_.text("List the units/chapters. Sessions get a topic to review, and your 1–5 recall "
                          "rating spaces the repetitions.",
                          "Enumera las unidades o capítulos. Cada sesión tendrá un tema para repasar y tu "
                          "valoración del recuerdo, del 1 al 5, determinará cuándo repetirlo.")));
  topicRows_ = new QVBoxLayout;
  topicRows_->setSpacing(2);
  form->addLayout(topicRows_);
  QPushButton* addTopicButton =
      addButton(QStringLiteral("addTopic"), scope_.text("Add topic", "Añadir tema"));
  connect(addTopicButton, &QPushButton::clicked, this, &CourseEditScreen::addTopic);
  form->addWidget(addTopicButton, 0, Qt::AlignLeft);

  save_ = new QPushButton;
  save_->setObjectName(QStringLiteral("saveCourse"));
  save_->setProperty("variant", QStringLiteral("filled"));
  connect(save_, &QPushButton::clicked, this, &CourseEditScreen::save);
  form->addSpacing(24);
  form->addWidget(save_);
  setSaving(false);
  return form_;
}

void CourseEditScreen::applyTheme() {
  const ui::Theme& theme = scope_.theme();
  ui::styleIconButton(*back_, QStringLiteral("arrow_back"), false, theme.scheme.onSurface,
                      scope_.text("Back", "Atrás"));
  if (delete_)
    ui::styleIconButton(*delete_, QStringLiteral("delete"), false, theme.scheme.error,
                        scope_.text("Delete course", "Eliminar asignatura"));
  for (QPushButton* button : addButtons_)
    button->setIcon(ui::materialIcon(QStringLiteral("add"), false, theme.accents.accent, 20));
  for (QLabel* note : notes_) ui::styleText(*note, theme.text.bodySmall, theme, ui::TextRole::muted);
  swatches_->update();
  // The rows take their icons and colours as they are built.
  if (!loaded_) return;
  refreshMeetings();
  refreshExams();
  refreshTopics();
}

void CourseEditScreen::arrangeClassFields(bool narrow) {
  narrowClasses_ = narrow;
  for (FormField* field : {credits_, lectures_, lectureHours_}) classFields_->removeWidget(field);
  classFields_->addWidget(credits_, 0, 0, Qt::AlignTop);
  classFields_->addWidget(lectures_, 0, 1, Qt::AlignTop);
  if (narrow)
    classFields_->addWidget(lectureHours_, 1, 0, 1, 2, Qt::AlignTop);
  else
    classFields_->addWidget(lectureHours_, 0, 2, Qt::AlignTop);
  for (int column = 0; column < 3; ++column)
    classFields_->setColumnStretch(column, narrow && column == 2 ? 0 : 1);
}

bool CourseEditScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == form_ && event->type() == QEvent::Resize) {
    const bool narrow = form_->width() < kNarrowClassFields;
    if (narrow != narrowClasses_) arrangeClassFields(narrow);
  }
  return QWidget::eventFilter(watched, event);
}

void CourseEditScreen::onDependencyChange() {
  if (!separatorApplied_) {
    separatorApplied_ = true;
    decimalSeparator_ = decimalSeparatorFor(scope_.isSpanish());
    for (FormField* field : {credits_, lectureHours_, studyHours_})
      field->setText(field->text().replace(QLatin1Char('.'), decimalSeparator_));
  }
  if (!loaded_) {
    draft_.load(scope_.state());
    loaded_ = true;
    refreshMeetings();
    refreshExams();
    refreshTopics();
  }
  refreshStudyHint();
}

void CourseEditScreen::onCreditsChanged() {
  if (studyHoursTouched_) return;
  if (const auto study = studyHoursFromCredits(credits_->text(), decimalSeparator_))
    studyHours_->setText(*study);
}

bool CourseEditScreen::validate() {
  const bool spanish = scope_.isSpanish();
  const std::pair<FormField*, FieldProblem> checks[] = {
      {name_, checkRequired(name_->text())},
      {credits_, checkPositiveNumber(credits_->text())},
      {lectures_, checkNonNegativeInt(lectures_->text())},
      {lectureHours_, checkNonNegativeNumber(lectureHours_->text())},
      {studyHours_, checkPositiveNumber(studyHours_->text())},
  };
  FormField* firstFailing = nullptr;
  for (const auto& [field, problem] : checks) {
    field->setError(fieldProblemText(problem, spanish));
    if (problem != FieldProblem::none && !firstFailing) firstFailing = field;
  }
  if (firstFailing) {
    scroll_->ensureWidgetVisible(firstFailing);
    firstFailing->edit()->setFocus();
  }
  return firstFailing == nullptr;
}

CourseEditScreen::FormValues CourseEditScreen::formValues() const {
  return {{name_->text(), credits_->text(), lectures_->text(), lectureHours_->text(), studyHours_->text()},
          swatches_->chosen(),
          startDate_->day(),
          endDate_->day()};
}

Course CourseEditScreen::buildCourse() const {
  Course course;
  course.id = draft_.edited ? draft_.edited->id : 0;
  course.name = name_->text().trimmed().toStdString();
  course.colorIndex = swatches_->chosen();
  course.credits = readNumberField(credits_->text()).value_or(0);
  course.lecturesPerWeek = readWholeNumberField(lectures_->text()).value_or(0);
  course.weeklyLectureHours = readNumberField(lectureHours_->text()).value_or(0);
  course.weeklyStudyHours = readNumberField(studyHours_->text()).value_or(0);
  course.startDate = startDate_->day();
  course.endDate = endDate_->day();
  if (draft_.edited) course.origin = draft_.edited->origin;
  return course;
}

void CourseEditScreen::save() {
  if (saving_) return;
  if (!validate()) return;
  if (endDate_->day() < startDate_->day()) {
    scope_.showMessage(
        scope_.text("The end date is before the start date.", "La fecha de fin es anterior a la de inicio."));
    return;
  }
  const Course course = buildCourse();
  setSaving(true);
  const QPointer<CourseEditScreen> alive(this);
  try {
    scope_.state().saveCourse(draft_.toEdit(course));
  } catch (const ChangedElsewhereError&) {
    if (!alive) return;
    setSaving(false);
    saveAfterChangedElsewhere(course);
    return;
  } catch (const std::exception& error) {
    if (!alive) return;
    setSaving(false);
    scope_.showMessage(scope_.text("Could not save: ", "No se pudo guardar: ") +
                       QString::fromStdString(localizedError(error, scope_.state().languageCode())));
    return;
  }
  if (!alive) return;
  scope_.showMessage(draft_.edited ? scope_.text("Course updated. Regenerate the plan to apply changes.",
                                                 "Asignatura actualizada. Vuelve a generar el plan para "
                                                 "aplicar los cambios.")
                                   : scope_.text("Course added. Generate a plan from the Dashboard when "
                                                 "you're done adding courses.",
                                                 "Asignatura añadida. Cuando termines de añadir asignaturas, "
                                                 "genera un plan desde Inicio."));
  setSaving(false);
  closePage();
}

void CourseEditScreen::saveAfterChangedElsewhere(const Course& course) {
  const QPointer<CourseEditScreen> alive(this);
  const ChangedElsewhereChoice choice = askChangedElsewhere(scope_, this);
  if (!alive) return;
  if (choice == ChangedElsewhereChoice::discard) return closePage();
  if (choice != ChangedElsewhereChoice::saveAsNew) return;
  setSaving(true);
  try {
    scope_.state().saveCourse(draft_.toNewCourseEdit(course));
  } catch (const std::exception& error) {
    if (!alive) return;
    setSaving(false);
    scope_.showMessage(scope_.text("Could not save: ", "No se pudo guardar: ") +
                       QString::fromStdString(localizedError(error, scope_.state().languageCode())));
    return;
  }
  if (!alive) return;
  scope_.showMessage(
      scope_.text("Saved as a new course. Generate a plan from the Dashboard to include it.",
                  "Guardada como asignatura nueva. Genera un plan desde Inicio para incluirla."));
  setSaving(false);
  closePage();
}

void CourseEditScreen::confirmDelete() {
  if (!draft_.edited) return;
  const QPointer<CourseEditScreen> alive(this);
  const bool yes = ui::confirmDestructive(
      scope_, this, scope_.text("Delete course?", "¿Eliminar asignatura?"),
      scope_.text(
          "This removes the course with all its exams, topics and sessions. This cannot be undone.",
          "Se eliminará la asignatura con todos sus exámenes, temas y sesiones. Esta acción no se puede "
          "deshacer."),
      scope_.text("Delete", "Eliminar"));
  if (!yes || !alive) return;
  try {
    scope_.state().deleteCourse(draft_.edited->id);
  } catch (const std::exception& error) {
    if (!alive) return;
    scope_.showMessage(scope_.text("Could not delete: ", "No se pudo eliminar: ") +
                       QString::fromStdString(localizedError(error, scope_.state().languageCode())));
    return;
  }
  if (alive) closePage();
}

bool CourseEditScreen::hasChanges() const {
  return formValues() != opened_ || draft_.listsChanged();
}

bool CourseEditScreen::confirmLeave() {
  return !hasChanges() || ui::confirmDiscardChanges(scope_, this);
}

void CourseEditScreen::leave() {
  const QPointer<CourseEditScreen> alive(this);
  if (confirmLeave() && alive) closePage();
}

void CourseEditScreen::closePage() {
  if (!scope_.closePage(this)) deleteLater();
}

void CourseEditScreen::editMeeting(std::optional<std::size_t> index) {
  const std::optional<ClassMeeting> edited =
      index && *index < draft_.meetings.size() ? std::optional(draft_.meetings[*index]) : std::nullopt;
  const QPointer<CourseEditScreen> alive(this);
  const auto answer = showClassMeetingDialog(scope_, this, edited);
  if (!alive || !answer) return;
  draft_.putMeetings(edited ? index : std::nullopt, *answer);
  refreshMeetings();
}

void CourseEditScreen::importClasses() {
  const QPointer<CourseEditScreen> alive(this);
  if (!importTimetableInto(scope_, this, draft_, name_->text()) || !alive) return;
  refreshMeetings();
  refreshExams();
}

void CourseEditScreen::addExam() {
  const QPointer<CourseEditScreen> alive(this);
  const auto answer = showExamDialog(scope_, this, endDate_->day());
  if (!alive || !answer) return;
  draft_.exams.push_back(Exam{0, draft_.courseId(), answer->first.toStdString(), answer->second});
  refreshExams();
}

void CourseEditScreen::addTopic() {
  const QPointer<CourseEditScreen> alive(this);
  const auto answer = showTopicDialog(scope_, this);
  if (!alive || !answer || answer->trimmed().isEmpty()) return;
  Topic topic;
  topic.courseId = draft_.courseId();
  topic.name = answer->trimmed().toStdString();
  topic.box = 1;
  draft_.topics.push_back(topic);
  refreshTopics();
}

void CourseEditScreen::useTimetable() {
  lectureHours_->setText(editorNumber(scheduledClassHours(draft_.meetings), decimalSeparator_));
  lectures_->setText(QString::number(draft_.meetings.size()));
}

void CourseEditScreen::setSaving(bool saving) {
  saving_ = saving;
  save_->setEnabled(!saving);
  save_->setText(saving          ? scope_.text("Saving…", "Guardando…")
                 : draft_.edited ? scope_.text("Save changes", "Guardar cambios")
                                 : scope_.text("Save course", "Guardar asignatura"));
  save_->setAccessibleName(save_->text());
}

void CourseEditScreen::refreshMeetings() {
  clearRows(*meetingRows_);
  for (std::size_t i = 0; i < draft_.meetings.size(); ++i) {
    const ClassMeeting& meeting = draft_.meetings[i];
    const bool online = !QString::fromStdString(meeting.link).trimmed().isEmpty();
    const QString weekday = QString::fromStdString(scope_.formatting().date(
        LocalDateTime(referenceDayForWeekday(static_cast<int>(meeting.weekday))), "EEEE"));
    const QString title = QStringLiteral("%1 • %2–%3")
                              .arg(weekday, ui::formatMinute(scope_, meeting.startMinute),
                                   ui::formatMinute(scope_, meeting.startMinute + meeting.durationMinutes));
    QString subtitle = QString::fromStdString(meeting.label);
    const QString location = QString::fromStdString(meeting.location).trimmed();
    if (online)
      subtitle += QStringLiteral(" • ") + scope_.text("Online", "En línea");
    else if (!location.isEmpty())
      subtitle += QStringLiteral(" • ") + location;
    auto* row = new EditorRow(scope_, online ? QStringLiteral("videocam") : QStringLiteral("school"), title,
                              subtitle, true);
    row->setObjectName(QStringLiteral("meetingRow%1").arg(i));
    connect(row, &EditorRow::activated, this, [this, i] { editMeeting(i); });
    connect(row, &EditorRow::removeRequested, this, [this, i] {
      draft_.removeMeeting(i);
      refreshMeetings();
    });
    meetingRows_->addWidget(row);
  }
  refreshSummary();
}

void CourseEditScreen::refreshExams() {
  clearRows(*examRows_);
  for (std::size_t i = 0; i < draft_.exams.size(); ++i) {
    const Exam& exam = draft_.exams[i];
    auto* row = new EditorRow(
        scope_, QStringLiteral("event"), QString::fromStdString(exam.name),
        QString::fromStdString(scope_.formatting().date(LocalDateTime(exam.date), "yMMMEd")), false);
    row->setObjectName(QStringLiteral("examRow%1").arg(i));
    connect(row, &EditorRow::removeRequested, this, [this, i] {
      draft_.removeExam(i);
      refreshExams();
    });
    examRows_->addWidget(row);
  }
}

void CourseEditScreen::refreshTopics() {
  clearRows(*topicRows_);
  for (std::size_t i = 0; i < draft_.topics.size(); ++i) {
    const Topic& topic = draft_.topics[i];
    const QString box = topic.id == 0 ? QString()
                                      : scope_.text("Box {box} of 4", "Caja {box} de 4")
                                            .replace(QStringLiteral("{box}"), QString::number(topic.box));
    auto* row =
        new EditorRow(scope_, QStringLiteral("bookmark"), QString::fromStdString(topic.name), box, false);
    row->setObjectName(QStringLiteral("topicRow%1").arg(i));
    connect(row, &EditorRow::removeRequested, this, [this, i] {
      draft_.removeTopic(i);
      refreshTopics();
    });
    topicRows_->addWidget(row);
  }
}

void CourseEditScreen::refreshSummary() {
  const bool any = !draft_.meetings.empty();
  summaryRow_->setVisible(any);
  if (!any) return;
  summary_->setText(timetableSummary(draft_.meetings, decimalSeparator_, scope_.isSpanish()));
  useAbove_->setVisible(
      !lectureFieldsMatchTimetable(lectureHours_->text(), lectures_->text(), draft_.meetings));
}

void CourseEditScreen::refreshStudyHint() {
  studyHint_->setText(
      studyHint(studyHours_->text(), scope_.state().settings().sessionMinutes, scope_.formatting()));
}

}  // namespace orvane::screens
