/*
 * Runs one focus session as a countdown page, from the first tick to the recall question. The
 * ticker merely wakes catchUp(), which asks elapsed_ how many whole seconds passed and feeds them
 * one by one to controller_, whose events lead to notifyWarning() or finish(). finishHandled_
 * marks the session as over and turns later ticks and button presses into no-ops, while
 * recallPending_ and recallShowing_ see that the recall question waits for the window and is not
 * opened twice. The dialogs run event loops of their own, so code after one checks that the page
 * still exists before touching its members.
 */
#include "screens/timer/study_timer_screen.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "i18n/localized_palette.h"
#include "models/calendar.h"
#include "platform/utf8.h"
#include "reminders/notification_service.h"
#include "screens/timer/countdown_digits.h"
#include "screens/timer/timer_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/cards/card_parts.h"
#include "ui/cards/pill_tag.h"
#include "ui/cards/session_actions.h"
#include "ui/confirm_dialog.h"
#include "ui/label_style.h"
#include "ui/notification_palette.h"

namespace orvane::screens {
namespace {

using namespace std::chrono;

// The wake-up interval, not the measure of time: a firing that comes 3 s late still counts 3
// seconds, since catchUp() reads the clock.
constexpr int kTickMilliseconds = 1000;
constexpr minutes kExtension{5};

}  // namespace

// The clock is read once here to start elapsed_, so clock_ has to stay declared before elapsed_ in
// the class: members are initialised in declaration order. The countdown length is taken from the
// settings at this moment, and a later change of the setting does not alter a running page.
StudyTimerScreen::StudyTimerScreen(AppScope& scope, StudySession session, MonotonicClock clock,
                                   QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      session_(std::move(session)),
      clock_(std::move(clock)),
      controller_(minutes{scope.state().settings().sessionMinutes}),
      elapsed_(clock_()),
      ticker_(new QTimer(this)),
      close_(new QToolButton),
      pill_(new ui::PillTag),
      course_(new QLabel),
      digits_(new CountdownDigits(scope)),
      pause_(new QPushButton),
      addFive_(new QPushButton),
      finishEarly_(new QPushButton) {
  setObjectName(QStringLiteral("studyTimerScreen"));
  setAutoFillBackground(true);
  buildLayout();
  // confirmLeave() also returns false when the page was destroyed during its question, so
  // closePage() is not called on a dead object.
  connect(close_, &QToolButton::clicked, this, [this] {
    if (confirmLeave()) closePage();
  });
  connect(pause_, &QPushButton::clicked, this, &StudyTimerScreen::togglePause);
  connect(addFive_, &QPushButton::clicked, this, &StudyTimerScreen::addFiveMinutes);
  connect(finishEarly_, &QPushButton::clicked, this, &StudyTimerScreen::finishEarly);
  // A change of state can rename or remove the course, so its label is read again along with the
  // texts and colours.
  connect(&scope_, &AppScope::changed, this, [this] {
    applyTheme();
    refreshCourse();
  });
  connect(&scope_, &AppScope::themeChanged, this, &StudyTimerScreen::applyTheme);
  applyTheme();
  refreshCourse();
  // Shows the full length at once; otherwise the digits would stay blank until the first tick a
  // second later.
  digits_->setText(fromUtf8(formatCountdown(controller_.remaining())));

  ticker_->setObjectName(QStringLiteral("focusTicker"));
  // Precise, so that a firing never comes before the second it is meant to count.
  ticker_->setTimerType(Qt::PreciseTimer);
  ticker_->setInterval(kTickMilliseconds);
  connect(ticker_, &QTimer::timeout, this, &StudyTimerScreen::catchUp);
  ticker_->start();
}

void StudyTimerScreen::buildLayout() {
  close_->setObjectName(QStringLiteral("timerClose"));
  course_->setObjectName(QStringLiteral("timerCourse"));
  course_->setAlignment(Qt::AlignCenter);
  course_->setWordWrap(true);
  pill_->setObjectName(QStringLiteral("timerLabel"));

  auto* top = new QHBoxLayout;
  top->addWidget(close_);
  top->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->setSpacing(0);
  layout->addLayout(top);
  layout->addStretch(1);
  layout->addWidget(pill_, 0, Qt::AlignHCenter);
  layout->addSpacing(20);
  layout->addWidget(course_);
  layout->addSpacing(12);
  layout->addWidget(digits_);
  layout->addSpacing(24);
  layout->addLayout(buildControls());
  layout->addStretch(1);
  // As much room below the digits as the close button takes above, so they sit in the middle.
  layout->addSpacing(close_->sizeHint().height());
}

// The row is returned without a parent. Adding it to the page's layout gives it and its buttons
// their owner.
QHBoxLayout* StudyTimerScreen::buildControls() {
  pause_->setObjectName(QStringLiteral("timerPause"));
  addFive_->setObjectName(QStringLiteral("timerAddFive"));
  finishEarly_->setObjectName(QStringLiteral("timerFinish"));
  pause_->setProperty("variant", QStringLiteral("filled"));
  addFive_->setProperty("variant", QStringLiteral("outlined"));
  finishEarly_->setProperty("variant", QStringLiteral("outlined"));
  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  row->addStretch(1);
  for (QPushButton* button : {pause_, addFive_, finishEarly_}) row->addWidget(button);
  row->addStretch(1);
  return row;
}

// Enabling depends on finishHandled_ here, so a theme or language change after the end does not
// bring the buttons back to life.
void StudyTimerScreen::refreshControls() {
  pause_->setText(paused_ ? scope_.i18n("Resume") : scope_.i18n("Pause"));
  addFive_->setText(scope_.i18n("+5 min"));
  finishEarly_->setText(scope_.i18n("Finish"));
  for (QPushButton* button : {pause_, addFive_, finishEarly_}) {
    button->setAccessibleName(button->text());
    button->setEnabled(!finishHandled_);
  }
}

void StudyTimerScreen::applyTheme() {
  const ui::Theme& theme = scope_.theme();
  ui::styleIconButton(*close_, QStringLiteral("close"), false, theme.scheme.onSurface, scope_.i18n("Cancel"));
  QFont pillFont = theme.text.labelMedium.font;
  pillFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
  pill_->setTag(scope_.i18n("FOCUS SESSION"), theme.accents.accent, pillFont);
  setAccessibleName(pill_->text());
  ui::styleText(*course_, theme.text.headlineMedium, theme, ui::TextRole::accent);
  refreshControls();
}

// Looks the course up by id again instead of keeping a copy. A course that no longer exists leaves
// the label empty, and the countdown goes on.
void StudyTimerScreen::refreshCourse() {
  const std::optional<Course> found = course();
  course_->setText(found ? QString::fromStdString(found->name) : QString());
  course_->setAccessibleName(course_->text());
}

std::optional<Course> StudyTimerScreen::course() const {
  return scope_.state().courseById(session_.courseId);
}

// When 90 seconds were missed, the loop ticks 90 times; if the end falls at the 30th, finish()
// sets finishHandled_ and the other 60 are dropped. The digits are written once, after the loop,
// so the skipped values do not flash by.
void StudyTimerScreen::catchUp() {
  if (!onScreen() || paused_) return;
  // Each event is acted on at the second it falls on, so a warning after a long gap still reads the
  // minutes left at that second.
  for (std::int64_t seconds = elapsed_.take(clock_()); seconds > 0 && !finishHandled_; --seconds) {
    for (const StudyTimerEvent crossed : controller_.tick()) {
      if (crossed == StudyTimerEvent::fiveMinuteWarning)
        notifyWarning();
      else
        finish();
    }
  }
  digits_->setText(fromUtf8(formatCountdown(controller_.remaining())));
}

// Pausing and resuming are not mirror images: pausing first settles the time up to now, resuming
// starts a new count. The fraction of a second left over at the pause is lost with the old
// elapsed_.
void StudyTimerScreen::togglePause() {
  if (finishHandled_) return;
  if (paused_) {
    // Counted from now: the paused time, a suspend within it included, is not focus.
    elapsed_ = ElapsedSeconds(clock_());
    paused_ = false;
    ticker_->start();
  } else {
    // Must run before paused_ is set, because catchUp() returns at once when paused. It may also
    // reach the end of the countdown, and then there is nothing left to pause.
    catchUp();
    if (finishHandled_) return;
    paused_ = true;
    ticker_->stop();
  }
  refreshControls();
}

// Works while paused too, which is why the digits are written here instead of waiting for a tick.
void StudyTimerScreen::addFiveMinutes() {
  if (finishHandled_) return;
  controller_.extend(kExtension);
  extended_ = true;
  digits_->setText(fromUtf8(formatCountdown(controller_.remaining())));
}

// Pauses a running countdown for the length of the question and resumes it if the question is
// dismissed. A countdown that was already paused stays paused.
void StudyTimerScreen::finishEarly() {
  if (finishHandled_ || recallShowing_) return;
  const bool wasPaused = paused_;
  // The time the question is open is not focus.
  if (!wasPaused) togglePause();
  // The pause counts the last seconds and may itself end the session; finish() then arranges the
  // recall question, and a second one here would be too many.
  if (finishHandled_) return;
  recallShowing_ = true;
  const QPointer<StudyTimerScreen> self(this);
  const bool answered = ui::markSessionDone(scope_, this, session_, focusedMinutes());
  if (!self) return;
  recallShowing_ = false;
  if (answered) {
    // Set before closing, so that confirmLeave() lets the page go without asking.
    finishHandled_ = true;
    if (onScreen()) closePage();
    return;
  }
  if (!wasPaused) togglePause();
}

// The upper bound keeps the session within its day: one that starts at minute 1410 (23:30) gets 30
// minutes at most, however long the focus was. std::clamp needs that bound to be no lower than 1,
// so startMinute must lie before the end of the day.
std::int64_t StudyTimerScreen::focusedMinutes() const {
  return std::clamp<std::int64_t>(minutesCeil(controller_.focused()), 1,
                                  kMinutesPerDay - session_.startMinute);
}

void StudyTimerScreen::keyPressEvent(QKeyEvent* event) {
  // A focused button takes Space itself; anywhere else on the page it pauses and resumes.
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
    togglePause();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Reads the remaining time from controller_, so it has to be called right at the tick that crossed
// the warning. Without the course there is no warning at all; without a notification service the
// message bar still shows it.
void StudyTimerScreen::notifyWarning() {
  const std::optional<Course> found = course();
  if (!found) return;
  const AppState& state = scope_.state();
  const std::vector<StudySession> sameDay = state.sessionsOn(session_.date);
  const TimerWarning warning = timerWarning(scope_.texts(), found->name, minutesCeil(controller_.remaining()),
                                            nextCourseNameAfter(*state.courses(), session_, sameDay));
  if (NotificationService* notifications = scope_.services().notifications()) {
    const std::string paletteName(localizedLabel(state.themeFlavor(), scope_.texts()));
    notifications->showNow(warning.first, warning.second,
                           ui::notificationPaletteFromTheme(scope_.theme(), paletteName));
  }
  if (onScreen()) scope_.services().showMessage(fromUtf8(warningMessage(warning)));
}

// Sets finishHandled_ before anything else, which ends the loop in catchUp() and makes a second
// call harmless. A missing course or notification service skips the announcement alone; the recall
// question still follows, now or when the window is back in front.
void StudyTimerScreen::finish() {
  if (finishHandled_) return;
  finishHandled_ = true;
  ticker_->stop();
  refreshControls();
  const AppState& state = scope_.state();
  const std::optional<Course> found = course();
  NotificationService* notifications = scope_.services().notifications();
  if (found && notifications) {
    const std::string paletteName(localizedLabel(state.themeFlavor(), scope_.texts()));
    notifications->showNow(completionTitle(scope_.texts()), completionBody(scope_.texts(), found->name),
                           ui::notificationPaletteFromTheme(scope_.theme(), paletteName));
  }
  if (!inFront()) {
    recallPending_ = true;
    return;
  }
  // From the event loop, not from inside the tick: the dialog runs a loop of its own.
  QTimer::singleShot(0, this, &StudyTimerScreen::presentRecall);
}

// The filter goes on the window here and not in the constructor, since the page may not yet be
// inside its final window then. watchedWindow_ keeps later shows from installing it again.
void StudyTimerScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window comes back to the front by activation, or by being restored when it was minimised
  // without losing the activation.
  if (!watchedWindow_) {
    watchedWindow_ = window();
    watchedWindow_->installEventFilter(this);
  }
}

// Only listens: the event is passed on to the base class and still reaches the window.
bool StudyTimerScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ &&
      (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowStateChange))
    presentRecallIfBack();
  return QWidget::eventFilter(watched, event);
}

void StudyTimerScreen::presentRecallIfBack() {
  if (!recallPending_) return;
  // After the event: a restored window reports its new state only once the change is through.
  QTimer::singleShot(0, this, [this] {
    // Checked again because activation and restoring can each queue a call, and the first one to
    // run clears recallPending_. A state change can also be a minimising, for which inFront() is
    // false.
    if (recallPending_ && inFront()) presentRecall();
  });
}

// Closes the page whether or not the question was answered, unlike finishEarly(), because there is
// no countdown left to return to. The focused minutes are passed on only after an extension.
void StudyTimerScreen::presentRecall() {
  if (!onScreen() || recallShowing_) return;
  recallPending_ = false;
  recallShowing_ = true;
  const QPointer<StudyTimerScreen> self(this);
  ui::markSessionDone(scope_, this, session_,
                      extended_ ? std::optional<std::int64_t>(focusedMinutes()) : std::nullopt);
  if (!self) return;
  recallShowing_ = false;
  if (onScreen()) closePage();
}

// The ticker keeps running while the question is open, so the focus still counts if the student
// decides to stay. It is stopped only once leaving is certain.
bool StudyTimerScreen::confirmLeave() {
  if (finishHandled_) return true;
  const QPointer<StudyTimerScreen> self(this);
  const bool stop = ui::confirmDestructive(
      scope_, this, scope_.i18n("Stop this focus session?"),
      scope_.i18n("The time so far is not recorded and the session stays planned."), scope_.i18n("Stop"));
  // The session may have ended, and the page closed itself, while the question was open.
  if (!self || !stop || finishHandled_ || !onScreen()) return false;
  ticker_->stop();
  return true;
}

void StudyTimerScreen::closePage() {
  ticker_->stop();
  // Hiding is the fallback when the services do not close the page; it makes onScreen() false,
  // which the tick and the recall question check.
  if (!scope_.services().closePage(this)) hide();
}

bool StudyTimerScreen::onScreen() const {
  // Hidden by the page stack once closed; a minimised or covered window keeps it shown.
  return !isHidden();
}

// Stricter than onScreen(): a page in a minimised or inactive window is on screen but not in
// front, so its countdown runs while the recall question waits.
bool StudyTimerScreen::inFront() const {
  const QWidget* shown = window();
  return shown->isVisible() && !shown->isMinimized() && isActiveWindow();
}

void openStudyTimer(AppScope& scope, const StudySession& session) {
  scope.services().pushPage(new StudyTimerScreen(scope, session));
}

}  // namespace orvane::screens
