/*
 * Builds a form for one new study session and hands the entered values to the state to store. The
 * constructor fills the courses; the topics then follow the chosen course and day through
 * fillTopics, which preselects the state's suggestion. save reads the fields back, checks the end
 * against midnight and calls addSession. On success the dialog closes and the callback gets the
 * stored session, while a refusal or exception is shown in the error label and leaves the form
 * open.
 */
#include "screens/calendar/add_session_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "i18n/localized_error.h"
#include "models/calendar.h"
#include "screens/calendar/length_choice.h"
#include "state/app_state.h"
#include "ui/announcement.h"
#include "ui/app_scope.h"
#include "ui/course_colors.h"
#include "ui/label_style.h"
#include "ui/picker_field.h"

namespace orvane::screens {

namespace {

constexpr int kWidth = 380;

}  // namespace

std::int64_t AddSessionDialog::defaultLength(std::int64_t sessionMinutes) {
  // Integer division first drops to a multiple of kStep, then the result is clamped: 52 gives 50,
  // 12 gives 10 and so 15, 300 gives 240. Both limits are multiples of 5 themselves, so the result
  // always lies on a step.
  return std::clamp(sessionMinutes / kStep * kStep, kShortest, kLongest);
}

// The scope is kept by reference and must outlive the dialog.
AddSessionDialog::AddSessionDialog(AppScope& scope, CalendarDay day, std::int64_t startMinute,
                                   SessionAdded added, QWidget* parent)
    : QDialog(parent),
      scope_(scope),
      added_(std::move(added)),
      course_(new QComboBox),
      topic_(new QComboBox),
      day_(new ui::DateField(scope, scope.i18n("Day"), day)),
      start_(new ui::TimeField(scope, scope.i18n("Start"), startMinute)),
      length_(new LengthChoice),
      error_(new QLabel),
      save_(nullptr) {
  setObjectName(QStringLiteral("addSessionDialog"));
  const ui::Theme& theme = scope.theme();
  auto* heading = new QLabel(scope.i18n("Add session"));
  heading->setObjectName(QStringLiteral("dialogTitle"));
  setWindowTitle(heading->text());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->setSpacing(10);
  layout->addWidget(heading);
  const auto addLabelled = [&](const QString& label, QWidget* field) {
    auto* text = new QLabel(label);
    text->setBuddy(field);
    field->setAccessibleName(label);
    ui::styleText(*text, theme.text.labelMedium, theme, ui::TextRole::muted);
    layout->addWidget(text);
    layout->addWidget(field);
  };

  course_->setObjectName(QStringLiteral("addSessionCourse"));
  // Each row carries its course id as item data, which fillTopics and save read back instead of
  // relying on the row's position.
  for (const Course& course : *scope.state().courses())
    course_->addItem(QIcon(ui::courseDot(course.colorIndex, 12, 6)), QString::fromStdString(course.name),
                     QVariant::fromValue<qint64>(course.id));
  addLabelled(scope.i18n("Course"), course_);
  topic_->setObjectName(QStringLiteral("addSessionTopic"));
  addLabelled(scope.i18n("Topic"), topic_);
  day_->setObjectName(QStringLiteral("addSessionDay"));
  day_->setAccessibleName(scope.i18n("Day"));
  layout->addWidget(day_);
  start_->setObjectName(QStringLiteral("addSessionStart"));
  start_->setAccessibleName(scope.i18n("Start"));
  layout->addWidget(start_);
  length_->setObjectName(QStringLiteral("addSessionLength"));
  length_->setChoices(kLongest, defaultLength(scope.state().settings().sessionMinutes), scope.texts());
  addLabelled(scope.i18n("Length (minutes)"), length_);

  error_->setObjectName(QStringLiteral("addSessionError"));
  error_->setWordWrap(true);
  ui::styleText(*error_, theme.text.bodySmall, theme, ui::TextRole::error);
  error_->hide();
  layout->addWidget(error_);

  auto* buttons = new QDialogButtonBox;
  buttons->addButton(scope.i18n("Cancel"), QDialogButtonBox::RejectRole)
      ->setProperty("variant", QStringLiteral("text"));
  save_ = buttons->addButton(scope.i18n("Add session"), QDialogButtonBox::AcceptRole);
  save_->setObjectName(QStringLiteral("addSessionSave"));
  save_->setAccessibleName(save_->text());
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &AddSessionDialog::save);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // Connected only after the courses are in: the first addItem on an empty combo box changes its
  // current index and would run fillTopics too early. The explicit call below then fills the
  // topics once for the initial choice.
  connect(course_, &QComboBox::currentIndexChanged, this, &AddSessionDialog::fillTopics);
  connect(day_, &ui::DateField::dayPicked, this, &AddSessionDialog::fillTopics);
  fillTopics();
  if (course_->count() == 0) {
    showError(scope.i18n("Add a course first (Courses tab)."));
    save_->setEnabled(false);
  }
  setFixedWidth(kWidth);
}

void AddSessionDialog::fillTopics() {
  topic_->clear();
  // This first row becomes current after the clear and has an invalid value, which save turns into
  // nullopt. It stays selected when no topic of the course matches the pick.
  topic_->addItem(scope_.i18n("No topic"), QVariant());
  const QVariant course = course_->currentData();
  if (!course.isValid()) return;
  const std::int64_t courseId = course.toLongLong();
  const std::optional<std::int64_t> pick = scope_.state().topicToStudy(courseId, LocalDateTime(day_->day()));
  for (const Topic& topic : *scope_.state().topics()) {
    if (topic.courseId != courseId) continue;
    topic_->addItem(QString::fromStdString(topic.name), QVariant::fromValue<qint64>(topic.id));
    if (topic.id == pick) topic_->setCurrentIndex(topic_->count() - 1);
  }
}

void AddSessionDialog::showError(const QString& error) {
  error_->setText(error);
  error_->setAccessibleName(error);
  error_->show();
  ui::announce(*error_);
}

void AddSessionDialog::save() {
  const QVariant course = course_->currentData();
  if (!course.isValid()) return;
  const std::int64_t start = start_->minute();
  const std::int64_t length = length_->minutes();
  // An end exactly at midnight is allowed: 1380 + 60 = 1440 passes, 1410 + 60 = 1470 is refused
  // before the state is asked.
  if (start + length > kMinutesPerDay) {
    showError(scope_.i18n("The session must end by midnight."));
    return;
  }
  const QVariant topic = topic_->currentData();
  StudySession stored;
  try {
    stored = scope_.state().addSession(
        course.toLongLong(), LocalDateTime(day_->day()), start, length,
        topic.isValid() ? std::optional<std::int64_t>(topic.toLongLong()) : std::nullopt);
  } catch (const std::exception& error) {
    showError(QString::fromStdString(localizedError(error, scope_.texts())));
    return;
  }
  // The callback is copied out first because accept() closes the dialog, which may be set to
  // delete itself on close; after that only locals are used.
  const SessionAdded added = added_;
  accept();
  if (added) added(stored);
}

AddSessionDialog* openAddSessionDialog(AppScope& scope, QWidget* parent, CalendarDay day,
                                       std::int64_t startMinute, SessionAdded added) {
  // `parent` must not be null, as its window is asked for here. The returned pointer is only good
  // until the dialog closes.
  auto* dialog = new AddSessionDialog(scope, day, startMinute, std::move(added), parent->window());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
  return dialog;
}

}  // namespace orvane::screens
