/*
 * Runs the form for weekly classes, from its controls to a checked list of ClassMeeting values.
 * Chips, time fields and mode buttons change weekdays_, start_, end_ and online_, and refresh()
 * writes those members back to the controls, so the members hold the choice. The text fields are
 * read when submit() gathers the input for meetingsFromDialog(). That gives either a problem,
 * shown while the dialog stays open, or the meetings, stored in answer_ before it accepts.
 * showClassMeetingDialog() wraps this in one call.
 */
#include "screens/courses/class_meeting_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "models/calendar.h"
#include "platform/utf8.h"
#include "screens/courses/courses_rules.h"
#include "screens/courses/form_field.h"
#include "ui/announcement.h"
#include "ui/app_scope.h"
#include "ui/dialog_seam.h"
#include "ui/label_style.h"
#include "ui/picker_field.h"

namespace orvane::screens {
namespace {

// The button has no parent yet; the layout it is added to gives it one. A click flips its check by
// itself, which refresh() then sets right from the members.
QPushButton* chip(const QString& text, const QString& name) {
  auto* button = new QPushButton(text);
  button->setCheckable(true);
  button->setObjectName(name);
  button->setAccessibleName(text);
  button->setProperty("variant", QStringLiteral("outlined"));
  return button;
}

}  // namespace

// The initializers read edited_, not the moved-from parameter, so edited_ must stay declared
// before them. The end is derived: a start of 600 with a duration of 90 gives 690. A new class
// gets 600 - 540 = 60 minutes on weekday 1. A link of nothing but spaces counts as in person.
ClassMeetingDialog::ClassMeetingDialog(AppScope& scope, std::optional<ClassMeeting> edited, QWidget* parent)
    : QDialog(parent),
      scope_(scope),
      edited_(std::move(edited)),
      weekdays_(edited_ ? std::set<int>{static_cast<int>(edited_->weekday)} : std::set<int>{1}),
      start_(edited_ ? edited_->startMinute : 540),
      end_(edited_ ? edited_->startMinute + edited_->durationMinutes : 600),
      online_(edited_ && !QString::fromStdString(edited_->link).trimmed().isEmpty()),
      startField_(new ui::TimeField(scope, scope.i18n("Starts"), start_)),
      endField_(new ui::TimeField(scope, scope.i18n("Ends"), end_)),
      kind_(new FormField(scope, QStringLiteral("meetingKind"), scope.i18n("Kind"),
                          scope.i18n("Lecture, Lab, Seminar…"))),
      inPerson_(chip(scope.i18n("In person"), QStringLiteral("meetingInPerson"))),
      onlineButton_(chip(scope.i18n("Online"), QStringLiteral("meetingOnline"))),
      link_(new FormField(scope, QStringLiteral("meetingLink"), scope.i18n("Class link"),
                          QStringLiteral("meet.example.com/abc-defg-hij"))),
      classroom_(new FormField(scope, QStringLiteral("meetingClassroom"), scope.i18n("Classroom"),
                               scope.i18n("e.g. Building B, Room 204"))),
      error_(new QLabel) {
  setObjectName(QStringLiteral("classMeetingDialog"));
  const QString title = edited_ ? scope.i18n("Edit class") : scope.i18n("Add class");
  setWindowTitle(title);
  auto* heading = new QLabel(title);
  heading->setObjectName(QStringLiteral("dialogTitle"));
  startField_->setObjectName(QStringLiteral("meetingStarts"));
  endField_->setObjectName(QStringLiteral("meetingEnds"));
  // Filled once here and left alone by refresh(), so typed text survives a change of day, time or
  // mode.
  if (edited_) {
    kind_->setText(QString::fromStdString(edited_->label));
    classroom_->setText(QString::fromStdString(edited_->location));
    link_->setText(QString::fromStdString(edited_->link));
  }
  // These are hints for input methods such as an on-screen keyboard; the link itself is checked in
  // submit().
  link_->edit()->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoPredictiveText);

  auto* days = new QHBoxLayout;
  days->setSpacing(4);
  // Seven chips share 380 pixels: the outlined button's roomy padding would cut their names.
  for (int weekday = 1; weekday <= 7; ++weekday) {
    // The chip's name is a date on that weekday, formatted with the pattern "E", so it follows the
    // app's formatting and no list of day names is kept here.
    const QString name =
        QString::fromStdString(scope.formatting().date(LocalDateTime(referenceDayForWeekday(weekday)), "E"));
    // Weekdays run from 1 to 7 and slots from 0 to 6, so weekday 7 sits in slot 6.
    chips_[static_cast<std::size_t>(weekday - 1)] = chip(name, QStringLiteral("weekday%1").arg(weekday));
    chips_[static_cast<std::size_t>(weekday - 1)]->setProperty("compact", true);
    days->addWidget(chips_[static_cast<std::size_t>(weekday - 1)]);
    connect(chips_[static_cast<std::size_t>(weekday - 1)], &QPushButton::clicked, this,
            [this, weekday] { toggleWeekday(weekday); });
  }
  auto* times = new QHBoxLayout;
  times->addWidget(startField_);
  times->addWidget(endField_);
  auto* mode = new QHBoxLayout;
  // No gap, so the two mode buttons read as one switch.
  mode->setSpacing(0);
  mode->addWidget(inPerson_);
  mode->addWidget(onlineButton_);
  error_->setObjectName(QStringLiteral("meetingError"));
  error_->setWordWrap(true);
  ui::styleText(*error_, error_->font(), scope.theme().scheme.error);

  auto* content = new QWidget;
  auto* form = new QVBoxLayout(content);
  form->setContentsMargins(0, 0, 0, 0);
  form->setSpacing(14);
  form->addLayout(days);
  form->addLayout(times);
  form->addWidget(kind_);
  form->addLayout(mode);
  form->addWidget(link_);
  form->addWidget(classroom_);
  form->addWidget(error_);
  form->addStretch(1);
  content->setObjectName(QStringLiteral("meetingForm"));
  content->setFixedWidth(380);
  auto* scroll = new QScrollArea;
  // Tab goes to the controls inside, which scroll into view; the area itself is no stop.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(content);
  // The form is 380 wide and the horizontal bar is off, so the extra 12 pixels leave room beside
  // it: 392 in all.
  scroll->setMinimumWidth(380 + 12);
  scroll->viewport()->setAutoFillBackground(false);
  scroll->setObjectName(QStringLiteral("meetingScroll"));
  // A form that wants 350 pixels gets 350; one that wants 600 gets 420 and scrolls.
  scroll->setMinimumHeight(std::min(content->sizeHint().height(), 420));

  auto* buttons = new QDialogButtonBox;
  buttons->addButton(scope.i18n("Cancel"), QDialogButtonBox::RejectRole)
      ->setProperty("variant", QStringLiteral("text"));
  // Made without a text because refresh() names it by mode and number of days.
  confirm_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
  confirm_->setObjectName(QStringLiteral("meetingConfirm"));
  confirm_->setProperty("variant", QStringLiteral("text"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Goes to submit(), not accept(): the dialog may close as confirmed only after the input has
  // passed.
  connect(confirm_, &QPushButton::clicked, this, &ClassMeetingDialog::submit);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->setSpacing(16);
  layout->addWidget(heading);
  layout->addWidget(scroll, 1);
  layout->addWidget(buttons);

  connect(startField_, &ui::TimeField::minutePicked, this, &ClassMeetingDialog::setStart);
  connect(endField_, &ui::TimeField::minutePicked, this, &ClassMeetingDialog::setEnd);
  connect(inPerson_, &QPushButton::clicked, this, [this] { setOnline(false); });
  connect(onlineButton_, &QPushButton::clicked, this, [this] { setOnline(true); });
  // Needs confirm_ and the other controls in place. It also hides the link or the classroom field,
  // so it comes before the size hint is read.
  refresh();
  resize(440, sizeHint().height());
}

QString ClassMeetingDialog::errorText() const {
  // isHidden() reports the label's own state, so this works even while the dialog itself is not on
  // screen.
  return error_->isHidden() ? QString() : error_->text();
}

QString ClassMeetingDialog::confirmText() const {
  return confirm_->text();
}

void ClassMeetingDialog::toggleWeekday(int weekday) {
  // erase() returns how many it removed, so 0 means the day was not chosen yet. From {1}, toggling
  // 3 gives {1, 3} and toggling 3 again gives {1}. The set may become empty; submit() deals with
  // that.
  if (!weekdays_.erase(weekday)) weekdays_.insert(weekday);
  // Comes before refresh(), which hides the error label once its text is empty.
  clearProblem();
  refresh();
}

void ClassMeetingDialog::setStart(std::int64_t minute) {
  start_ = minute;
  // A new start may move the end along. setEnd() leaves the start alone, so an end before the
  // start can stand until submit().
  end_ = endAfterStartChange(start_, end_);
  refresh();
}

void ClassMeetingDialog::setEnd(std::int64_t minute) {
  end_ = minute;
  refresh();
}

void ClassMeetingDialog::setOnline(bool online) {
  online_ = online;
  refresh();
}

void ClassMeetingDialog::submit() {
  const MeetingDialogInput input{weekdays_,
                                 start_,
                                 end_,
                                 kind_->text().toStdString(),
                                 classroom_->text().toStdString(),
                                 link_->text().toStdString(),
                                 online_,
                                 edited_};
  // The result is a variant holding either a problem or the meetings, so the std::get below cannot
  // throw once the problem case has returned.
  const auto result = meetingsFromDialog(input, scope_.texts());
  if (const auto* problem = std::get_if<MeetingProblem>(&result)) {
    showProblem(*problem);
    return;
  }
  answer_ = std::get<std::vector<ClassMeeting>>(result);
  accept();
}

void ClassMeetingDialog::showProblem(MeetingProblem problem) {
  const QString text = fromUtf8(meetingProblemText(problem, scope_.texts()));
  // The link field shows this problem itself; the others use the shared label below the form.
  if (problem == MeetingProblem::linkNotWeb) return link_->setError(text);
  // Takes the old description off the controls of the previous problem before describedByError_ is
  // filled anew.
  clearProblem();
  error_->setText(text);
  error_->setAccessibleName(text);
  if (problem == MeetingProblem::noDay)
    describedByError_.assign(chips_.begin(), chips_.end());
  else if (problem == MeetingProblem::linkMissing)
    describedByError_ = {link_->edit()};
  // The time fields describe themselves by their value; the announcement carries an end before the start.
  for (const QPointer<QWidget>& control : describedByError_) control->setAccessibleDescription(text);
  // Makes the label visible, now that it has a text, before it is announced.
  refresh();
  ui::announce(*error_);
}

void ClassMeetingDialog::clearProblem() {
  error_->clear();
  error_->setAccessibleName({});
  // A QPointer turns null when its widget is destroyed, hence the check.
  for (const QPointer<QWidget>& control : describedByError_)
    if (control) control->setAccessibleDescription({});
  describedByError_.clear();
}

void ClassMeetingDialog::refresh() {
  for (int weekday = 1; weekday <= 7; ++weekday)
    chips_[static_cast<std::size_t>(weekday - 1)]->setChecked(weekdays_.contains(weekday));
  startField_->setMinute(start_);
  endField_->setMinute(end_);
  // Clicking the active mode button would uncheck it; setting both from online_ keeps exactly one
  // checked.
  inPerson_->setChecked(!online_);
  onlineButton_->setChecked(online_);
  link_->setVisible(online_);
  classroom_->setVisible(!online_);
  error_->setVisible(!error_->text().isEmpty());
  // No day or one day gives "Add", three give "Add 3 classes". The number is put in after
  // translation, so a translation can place it where its grammar wants.
  const auto count = static_cast<qsizetype>(weekdays_.size());
  if (edited_)
    confirm_->setText(scope_.i18n("Save"));
  else if (count < 2)
    confirm_->setText(scope_.i18n("Add"));
  else
    confirm_->setText(scope_.i18n("Add {n} classes").replace(QStringLiteral("{n}"), QString::number(count)));
  confirm_->setAccessibleName(confirm_->text());
}

std::optional<std::vector<ClassMeeting>> showClassMeetingDialog(AppScope& scope, QWidget* parent,
                                                                const std::optional<ClassMeeting>& edited) {
  const QString title = edited ? scope.i18n("Edit class") : scope.i18n("Add class");
  // The outer value says whether an answer was queued under this title, the inner one whether it
  // was a confirm or a cancel. The title must match the one the dialog shows.
  if (const auto queued = ui::takeQueuedDialogAnswer(title)) {
    if (!*queued) return std::nullopt;
    return (*queued)->value<std::vector<ClassMeeting>>();
  }
  // exec() runs its own event loop, in which the parent may be destroyed and take the dialog with
  // it; the pointer is then null and the call counts as cancelled.
  QPointer<ClassMeetingDialog> dialog = new ClassMeetingDialog(scope, edited, parent);
  const bool confirmed = dialog->exec() == QDialog::Accepted;
  if (!dialog) return std::nullopt;
  // Copied before the dialog that owns it is deleted.
  std::vector<ClassMeeting> answer = dialog->answer();
  delete dialog;
  if (!confirmed) return std::nullopt;
  return answer;
}

}  // namespace orvane::screens
