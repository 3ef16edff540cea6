/*
 * Shows planned sessions and class meetings by three days, week or month, and carries out the
 * changes made to them there. What is on screen follows from the view, the anchors (first day,
 * month, selected day) and the hidden course ids. Navigation and filter methods alter these and
 * call refresh(), which redraws header, rail and body from AppState. The child views act through
 * the callbacks in actions_, which lead back into this class. While the screen is hidden,
 * refresh() only marks it stale and showEvent() catches up.
 */
#include "screens/calendar/calendar_screen.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "i18n/localized_error.h"
#include "screens/calendar/add_session_dialog.h"
#include "screens/calendar/calendar_marks.h"
#include "screens/calendar/day_column.h"
#include "screens/calendar/day_strip_view.h"
#include "screens/calendar/month_view.h"
#include "screens/calendar/placement_message.h"
#include "screens/calendar/session_drag.h"
#include "screens/calendar/session_sheet.h"
#include "screens/calendar/side_rail.h"
#include "screens/calendar/time_grid.h"
#include "screens/tasks/task_editor_dialog.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/cards/class_meeting_sheet.h"
#include "ui/cards/format_minute.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"

namespace orvane::screens {

namespace {

// kMargin and kRailGap serve both the layout and bodyWidth(), which subtracts them from the
// screen's width. The two must agree, or the week would change between grid and strip at the wrong
// width.
constexpr int kMargin = 16;
constexpr int kRailGap = 8;
constexpr int kRoundButton = 40;

// The button starts without a parent; it gets one when the header's layout is installed on the
// screen.
QToolButton* roundButton(const char* name) {
  auto* button = new QToolButton;
  button->setObjectName(QString::fromLatin1(name));
  button->setFixedSize(kRoundButton, kRoundButton);
  button->setIconSize(QSize(22, 22));
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

QString dateText(const AppScope& scope, CalendarDay day, const char* skeleton) {
  return QString::fromStdString(scope.formatting().date(LocalDateTime(day), skeleton));
}

}  // namespace

// The three views start as null because they are built from actions_, which has to be filled
// first. No visible text is set here: stale_ starts true, so the first showEvent() runs refresh()
// and fills in labels, icons and days.
CalendarScreen::CalendarScreen(AppScope& scope, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      drag_(new SessionDrag(this)),
      title_(new QLabel),
      range_(new QLabel),
      today_(new QPushButton),
      addSession_(new QPushButton),
      showAll_(new QPushButton),
      previous_(roundButton("previousSpan")),
      next_(roundButton("nextSpan")),
      views_(new QButtonGroup(this)),
      body_(new QStackedWidget),
      grid_(nullptr),
      strip_(nullptr),
      month_(nullptr),
      rail_(new SideRail(scope)) {
  setObjectName(QStringLiteral("calendarScreen"));
  // DayButton keeps a reference to the CalendarActions it is given, not a copy, so the views are
  // handed this member and not a local object. The callbacks capture this and may run only while
  // the screen lives.
  actions_.drag = drag_;
  actions_.openSession = [this](const StudySession& session) {
    // The sheet gets the same dropSession() and resizeSession() as the callbacks below, so a
    // change made from it has the same checks, messages and focus as one made in the views.
    showSessionSheet(
        scope_, this, session,
        [this](const StudySession& s, CalendarDay day, std::int64_t minute) { dropSession(s, day, minute); },
        [this](const StudySession& s, std::int64_t minutes) { resizeSession(s, minutes); });
  };
  actions_.openMeeting = [this](const ClassMeeting& meeting) {
    ui::showClassMeetingSheet(scope_, this, meeting);
  };
  actions_.dropSession = [this](const StudySession& session, CalendarDay day, std::int64_t minute) {
    dropSession(session, day, minute);
  };
  actions_.openTask = [this](const PlannerTask& task) { showTaskEditor(scope_, this, task); };
  actions_.selectDay = [this](CalendarDay day) { selectDay(day); };
  actions_.addSession = [this](CalendarDay day, std::int64_t minute) { addSessionAt(day, minute); };
  actions_.resizeSession = [this](const StudySession& session, std::int64_t minutes) {
    resizeSession(session, minutes);
  };
  grid_ = new TimeGrid(scope, actions_);
  strip_ = new DayStripView(scope, actions_);
  month_ = new MonthView(scope, actions_);
  body_->addWidget(grid_);
  body_->addWidget(strip_);
  body_->addWidget(month_);

  title_->setObjectName(QStringLiteral("calendarTitle"));
  range_->setObjectName(QStringLiteral("calendarRange"));
  today_->setObjectName(QStringLiteral("todayButton"));
  today_->setProperty("variant", QStringLiteral("text"));
  addSession_->setObjectName(QStringLiteral("addSessionButton"));
  addSession_->setProperty("variant", QStringLiteral("text"));
  addSession_->setCursor(Qt::PointingHandCursor);
  auto* titles = new QVBoxLayout;
  titles->setSpacing(0);
  titles->addWidget(title_);
  titles->addWidget(range_);
  auto* header = new QHBoxLayout;
  header->addLayout(titles, 1);
  header->addWidget(addSession_);
  header->addWidget(today_);
  header->addWidget(previous_);
  header->addWidget(next_);

  auto* switcher = new QHBoxLayout;
  switcher->setSpacing(0);
  // The index becomes the button's id, which is cast to and from CalendarView. These names, the
  // labels in refreshHeader() and the enum's values must therefore keep the same order.
  const char* names[] = {"threeDayView", "weekView", "monthView"};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QPushButton;
    button->setObjectName(QString::fromLatin1(names[i]));
    button->setCheckable(true);
    button->setProperty("variant", QStringLiteral("outlined"));
    views_->addButton(button, i);
    switcher->addWidget(button, 1);
  }
  // setChecked() does not emit idClicked, so neither this line nor the one in switchView() starts
  // another switch.
  views_->button(static_cast<int>(view_))->setChecked(true);
  showAll_->setObjectName(QStringLiteral("showAllCourses"));
  showAll_->setProperty("variant", QStringLiteral("text"));
  showAll_->setCursor(Qt::PointingHandCursor);
  showAll_->hide();

  auto* row = new QHBoxLayout;
  row->setSpacing(kRailGap);
  row->addWidget(body_, 1);
  row->addWidget(rail_);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kMargin, kMargin, kMargin, 8);
  column->setSpacing(12);
  column->addLayout(header);
  column->addLayout(switcher);
  column->addWidget(showAll_, 0, Qt::AlignLeft);
  column->addLayout(row, 1);

  connect(today_, &QPushButton::clicked, this, &CalendarScreen::goToToday);
  // Day and minute are worked out at the click, so they follow the span then in view and the study
  // start then in the settings.
  connect(addSession_, &QPushButton::clicked, this,
          [this] { addSessionAt(dayForNewSession(), scope_.state().settings().studyStartMinute); });
  connect(showAll_, &QPushButton::clicked, this, &CalendarScreen::showAllCourses);
  connect(previous_, &QToolButton::clicked, this, [this] { step(-1); });
  connect(next_, &QToolButton::clicked, this, [this] { step(1); });
  connect(views_, &QButtonGroup::idClicked, this,
          [this](int id) { switchView(static_cast<CalendarView>(id)); });
  connect(rail_, &SideRail::courseToggled, this, &CalendarScreen::toggleCourse);
  connect(&scope_, &AppScope::changed, this, &CalendarScreen::refresh);
  connect(&scope_, &AppScope::themeChanged, this, &CalendarScreen::refresh);
  connect(&scope_.minuteClock(), &ui::MinuteClock::minuteChanged, this, &CalendarScreen::followMinute);
  // A new day moves the today mark, and the now-marker to another column.
  connect(&scope_.minuteClock(), &ui::MinuteClock::dayChanged, this, &CalendarScreen::refresh);
  // Must be set before the first refresh(), which reads the days to show from the anchors.
  anchors_ = anchorsAt(view_, scope_.state().today());
}

CalendarScreen::~CalendarScreen() = default;

// The anchors are made anew from today, so a span reached by stepping in the old view is not
// carried over to the new one.
void CalendarScreen::switchView(CalendarView view) {
  view_ = view;
  views_->button(static_cast<int>(view))->setChecked(true);
  anchors_ = anchorsAt(view, scope_.state().today());
  refresh();
}

void CalendarScreen::step(int delta) {
  anchors_ = stepAnchors(view_, anchors_, delta);
  refresh();
}

void CalendarScreen::goToToday() {
  anchors_ = anchorsAt(view_, scope_.state().today());
  refresh();
}

void CalendarScreen::toggleCourse(std::int64_t courseId) {
  // erase() returns how many ids it removed: 1 means the course was hidden and now shows again, 0
  // means it was showing and has to be hidden.
  if (!hiddenCourseIds_.erase(courseId)) hiddenCourseIds_.insert(courseId);
  refresh();
}

void CalendarScreen::showAllCourses() {
  hiddenCourseIds_.clear();
  refresh();
}

// Sets the selected day alone; the span or month in view stays where it is, even when the day lies
// outside it.
void CalendarScreen::selectDay(CalendarDay day) {
  anchors_.selectedDay = day;
  refresh();
}

void CalendarScreen::dropSession(const StudySession& session, CalendarDay day, std::int64_t minute) {
  const std::int64_t target = clampedStartMinute(minute, session.durationMinutes);
  // Compared after clamping, so a drop that ends on the session's own day and start saves nothing
  // and reports nothing.
  if (day == session.date && target == session.startMinute) return;
  // Turns null if the screen is destroyed while the move is being saved. It is checked before a
  // member is touched again, on the error path too.
  const QPointer<CalendarScreen> self(this);
  // Selected first, so that the one refresh after the change already shows the target day.
  const CalendarDay selectedBefore = anchors_.selectedDay;
  anchors_.selectedDay = day;
  try {
    scope_.state().moveSession(session.id, LocalDateTime(day), target);
  } catch (const std::exception& error) {
    if (!self) return;
    // Puts the old selection back and redraws, so a failed move leaves the same day selected as
    // before the drop.
    selectDay(selectedBefore);
    scope_.services().showMessage(scope_.i18n("Could not save: ") +
                                  QString::fromStdString(localizedError(error, scope_.texts())));
    return;
  }
  // A hidden screen neither takes the focus nor reports; the move itself stays saved.
  if (!self || !isVisible()) return;
  // DayColumn gives its blocks to entries by position, so after a refresh another widget may hold
  // this session. It has to be looked up again by id.
  focusSession(session.id);
  // Both values go into a single arg() call, so a percent sign in the formatted date could not be
  // taken for the second placeholder.
  const QString moved = scope_.i18n("Session moved to %1 · %2")
                            .arg(dateText(scope_, day, "MMMEd"), ui::formatMinute(scope_, target));
  // The session passed in still has its old day and start, so the notice is built from a copy that
  // carries the new ones.
  scope_.services().reportChange(
      withPlacementNotice(scope_, moved, session.withDate(day).withStartMinute(target)));
}

void CalendarScreen::addSessionAt(CalendarDay day, std::int64_t minute) {
  const QPointer<CalendarScreen> self(this);
  // The callback runs once a session is added and may find the screen gone, hence the check of
  // self before this is used. It reads date and start from the added session, as they may differ
  // from those the dialog opened with.
  openAddSessionDialog(scope_, this, day, minute, [this, self](const StudySession& added) {
    if (!self) return;
    // Has to come before focusSession(), which finds only entries already laid out. On a hidden
    // screen the selection is still kept and appears at the next show.
    selectDay(added.date);
    if (!isVisible()) return;
    focusSession(added.id);
    const QString done =
        scope_.i18n("Session added on %1 · %2")
            .arg(dateText(scope_, added.date, "MMMEd"), ui::formatMinute(scope_, added.startMinute));
    scope_.services().reportChange(withPlacementNotice(scope_, done, added));
  });
}

// Follows the pattern of dropSession() but leaves the selected day alone, so a failure has nothing
// to put back.
void CalendarScreen::resizeSession(const StudySession& session, std::int64_t minutes) {
  if (minutes == session.durationMinutes) return;
  const QPointer<CalendarScreen> self(this);
  try {
    scope_.state().resizeSession(session.id, minutes);
  } catch (const std::exception& error) {
    if (!self) return;
    scope_.services().showMessage(scope_.i18n("Could not save: ") +
                                  QString::fromStdString(localizedError(error, scope_.texts())));
    return;
  }
  if (!self || !isVisible()) return;
  focusSession(session.id);
  const StudySession resized = session.withDurationMinutes(minutes);
  // A session that starts at minute 600 and is made 90 minutes long is reported as running until
  // minute 690.
  const QString done = scope_.i18n("Session now %1 min, until %2")
                           .arg(minutes)
                           .arg(ui::formatMinute(scope_, session.startMinute + minutes));
  scope_.services().reportChange(withPlacementNotice(scope_, done, resized));
}

// In the month this is the selected day; elsewhere it is today if the span holds it, else the
// first day. For 7 days from the 9th the last is the 15th: on the 11th the answer is the 11th, on
// the 20th it is the 9th.
CalendarDay CalendarScreen::dayForNewSession() const {
  if (view_ == CalendarView::month) return anchors_.selectedDay;
  const CalendarDay today = scope_.state().today();
  const CalendarDay last = anchors_.anchor + std::chrono::days{spanDays(view_) - 1};
  return today >= anchors_.anchor && today <= last ? today : anchors_.anchor;
}

// Searches the current view only, since the others may still hold an entry for the same session.
// Without a match the focus stays where it is.
void CalendarScreen::focusSession(std::int64_t sessionId) {
  for (QWidget* entry : body_->currentWidget()->findChildren<QWidget*>()) {
    // A widget without the property gives an invalid QVariant, which would otherwise convert to 0.
    // The visibility test passes over blocks that DayColumn has hidden but not yet deleted.
    const QVariant id = entry->property("sessionId");
    if (id.isValid() && id.toLongLong() == sessionId && entry->isVisible()) {
      entry->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

// Returns what refreshHeader() last wrote, so it is empty until the screen has been shown once.
QString CalendarScreen::headerTitle() const {
  return title_->text();
}

void CalendarScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stale_) refresh();
}

void CalendarScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitAddSessionButton();
  // A full refresh is needed only when the width crosses a threshold: the rail has to come or go,
  // or the week has to change between grid and strip. isVisibleTo() asks about the rail's own
  // state, so the answer holds while the screen is hidden.
  const bool wantRail = width() >= kSideRailMinWidth;
  const bool wantGrid = view_ != CalendarView::week || bodyWidth() >= kWeekGridMinWidth;
  const bool hasGrid = body_->currentWidget() == grid_ || body_->currentWidget() == month_;
  if (wantRail != rail_->isVisibleTo(this) || (view_ != CalendarView::month && wantGrid != hasGrid))
    refresh();
}

// Starts from the screen's width because body_ keeps its old width until the layout has run.
// Without the rail, 732 leaves 732 - 32 = 700, just enough for the week grid; 731 leaves 699 and
// the strip is used.
int CalendarScreen::bodyWidth() const {
  const int width = this->width() - 2 * kMargin;
  return this->width() >= kSideRailMinWidth ? width - SideRail::kWidth - kRailGap : width;
}

void CalendarScreen::refresh() {
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  stale_ = false;
  // The rail is settled first, because the button that shows all courses appears only when the
  // rail is absent and some course is hidden.
  rail_->setVisible(width() >= kSideRailMinWidth);
  if (rail_->isVisibleTo(this)) rail_->refresh(hiddenCourseIds_);
  showAll_->setVisible(!rail_->isVisibleTo(this) && !hiddenCourseIds_.empty());
  refreshHeader();
  refreshBody();
}

// The light path for a passing minute: it moves the now-marker without laying out the days again.
// Grid and strip are both told, whichever is in front. A hidden screen is marked stale instead and
// gets a full refresh when shown.
void CalendarScreen::followMinute() {
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  const std::int64_t nowMinute = minuteOfDay(scope_.state().now());
  grid_->setNowMinute(nowMinute);
  strip_->timeline()->setNowMinute(nowMinute);
  if (rail_->isVisibleTo(this)) rail_->refreshNextSession();
}

void CalendarScreen::refreshHeader() {
  const ui::Theme& theme = scope_.theme();
  ui::styleText(*title_, theme.text.headlineSmall.font, theme.scheme.onSurface);
  ui::styleText(*range_, theme.text.bodyMedium.font, theme.scheme.onSurfaceVariant);
  if (view_ == CalendarView::month) {
    title_->setText(dateText(scope_, anchors_.month, "yMMMM"));
    range_->hide();
  } else {
    // The last day is included, hence the minus one: 7 days from March 9 end on March 15. The
    // title takes its month from the first day, so March 30 to April 5 stands under March.
    const CalendarDay last = anchors_.anchor + std::chrono::days{spanDays(view_) - 1};
    title_->setText(dateText(scope_, anchors_.anchor, "yMMMM"));
    range_->setText(dateText(scope_, anchors_.anchor, "MMMd") + QStringLiteral(" – ") +
                    dateText(scope_, last, "MMMd"));
    range_->show();
  }
  today_->setText(scope_.i18n("Today"));
  // Set before the accessible name and fitAddSessionButton(), which both read it. The name remains
  // when the button shows its icon only.
  addSession_->setToolTip(scope_.i18n("Add session"));
  addSession_->setAccessibleName(addSession_->toolTip());
  addSession_->setIcon(ui::materialIcon(QStringLiteral("add"), false, theme.accents.accent, 18));
  fitAddSessionButton();
  today_->setAccessibleName(today_->text());
  showAll_->setText(scope_.i18n("Show all courses"));
  showAll_->setAccessibleName(showAll_->text());
  showAll_->setIcon(ui::materialIcon(QStringLiteral("filter_list"), false, theme.accents.accent, 18));
  const QColor ink = theme.scheme.onSurface;
  previous_->setIcon(ui::materialIcon(QStringLiteral("chevron_left"), false, ink, 22));
  previous_->setToolTip(scope_.i18n("Previous"));
  previous_->setAccessibleName(previous_->toolTip());
  next_->setIcon(ui::materialIcon(QStringLiteral("chevron_right"), false, ink, 22));
  next_->setToolTip(scope_.i18n("Next"));
  next_->setAccessibleName(next_->toolTip());
  const QString labels[] = {scope_.i18n("3 days"), scope_.i18n("Week"), scope_.i18n("Month")};
  for (int i = 0; i < 3; ++i) {
    views_->button(i)->setText(labels[i]);
    views_->button(i)->setAccessibleName(labels[i]);
  }
}

// At a width of 600 the text shows, at 599 it is empty.
void CalendarScreen::fitAddSessionButton() {
  addSession_->setText(width() >= kAddSessionTextMinWidth ? addSession_->toolTip() : QString());
}

// Fills the view that is wanted, then brings it to the front; the other two keep their old content
// until their turn.
void CalendarScreen::refreshBody() {
  const AppState& state = scope_.state();
  const CalendarDay today = state.today();
  const std::int64_t nowMinute = minuteOfDay(state.now());
  const CalendarDay selected = anchors_.selectedDay;
  if (view_ == CalendarView::month) {
    // The query starts at the grid's first day, so the list must not be empty. The selected day
    // gets a one-day query of its own, whose only element is [0], because it need not be among the
    // days shown.
    const std::vector<CalendarDay> days = monthGridDays(anchors_.month);
    const int count = static_cast<int>(days.size());
    month_->setMonth(anchors_.month, entriesByDay(state, days.front(), count, hiddenCourseIds_),
                     marksByDay(state, days.front(), count, hiddenCourseIds_), selected,
                     entriesByDay(state, selected, 1, hiddenCourseIds_)[0],
                     marksByDay(state, selected, 1, hiddenCourseIds_)[0], today);
    body_->setCurrentWidget(month_);
    return;
  }
  const int count = spanDays(view_);
  const std::vector<CalendarDay> days = daysFrom(anchors_.anchor, count);
  const auto entries = entriesByDay(state, anchors_.anchor, count, hiddenCourseIds_);
  const auto marks = marksByDay(state, anchors_.anchor, count, hiddenCourseIds_);
  // Only the week falls back to the strip; three days keep the grid at any width.
  if (view_ == CalendarView::week && bodyWidth() < kWeekGridMinWidth) {
    strip_->setDays(days, entries, marks, selected, entriesByDay(state, selected, 1, hiddenCourseIds_)[0],
                    marksByDay(state, selected, 1, hiddenCourseIds_)[0], today, nowMinute);
    body_->setCurrentWidget(strip_);
    return;
  }
  grid_->setDays(days, entries, marks, today, nowMinute);
  body_->setCurrentWidget(grid_);
}

}  // namespace orvane::screens
