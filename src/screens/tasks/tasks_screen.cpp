/*
 * Shows the tasks as cards under group headings, or an empty state when there are none. Everything
 * on display comes from refresh(), which reads the app state, groups the tasks, places the cards
 * and sets a timer for the next moment the grouping changes. State and theme changes, the timer,
 * window activation, clock jumps and the fold of the completed group all lead there. Handlers for
 * the user's actions write to the app state and leave the list to refresh().
 */
#include "screens/tasks/tasks_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "i18n/localized_error.h"
#include "platform/utf8.h"
#include "platform/wall_clock_watch.h"
#include "screens/tasks/completed_header.h"
#include "screens/tasks/task_card.h"
#include "screens/tasks/task_editor_dialog.h"
#include "screens/tasks/tasks_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/colors.h"
#include "ui/confirm_dialog.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"
#include "ui/section_label.h"
#include "ui/window_activation.h"

namespace orvane::screens {

namespace {

constexpr int kEmptyTextWidth = 420;
constexpr int kButtonMargin = 24;
constexpr int kRoomForButton = 88;  // below the last card, so the floating button covers none

}  // namespace

// list_ has to exist before listLayout_ and completedHeader_, which take it as their parent.
// Members are initialised in the order the class declares them, whatever the order written here.
TasksScreen::TasksScreen(AppScope& scope, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      title_(new QLabel),
      scroll_(new QScrollArea),
      list_(new QWidget),
      listLayout_(new QVBoxLayout(list_)),
      empty_(buildEmptyState()),
      add_(new QPushButton(this)),
      completedHeader_(new CompletedHeader(scope, list_)) {
  setObjectName(QStringLiteral("tasksScreen"));
  title_->setObjectName(QStringLiteral("tasksTitle"));
  listLayout_->setContentsMargins(24, 8, 24, 0);
  listLayout_->setSpacing(10);
  scroll_->setObjectName(QStringLiteral("tasksList"));
  // Tab goes to the controls inside, which scroll into view; the area itself is no stop.
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setWidget(list_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 24, 0, 0);
  layout->setSpacing(4);
  auto* titleRow = new QHBoxLayout;
  titleRow->setContentsMargins(24, 0, 24, 0);
  titleRow->addWidget(title_);
  layout->addLayout(titleRow);
  layout->addWidget(scroll_, 1);
  layout->addWidget(empty_, 1);

  add_->setObjectName(QStringLiteral("addTaskButton"));
  add_->setCursor(Qt::PointingHandCursor);
  add_->setProperty("variant", QStringLiteral("action"));
  // The button lies outside the layout and floats over the list. The layout has just made the
  // scroll area and the empty state children of this widget, stacked above the button, so it is
  // raised only after that.
  add_->raise();

  regroup_.setObjectName(QStringLiteral("regroupTimer"));
  regroup_.setParent(this);
  // One shot is enough because each visible refresh() starts the timer again for the boundary that
  // then comes next; starting it replaces a wait still running.
  regroup_.setSingleShot(true);
  // A coarse timer may fire minutes late on a wait of hours.
  regroup_.setTimerType(Qt::PreciseTimer);

  connect(add_, &QPushButton::clicked, this, &TasksScreen::addTask);
  connect(completedHeader_, &QAbstractButton::toggled, this, &TasksScreen::refresh);
  connect(&regroup_, &QTimer::timeout, this, &TasksScreen::refresh);
  connect(&scope_, &AppScope::changed, this, &TasksScreen::refresh);
  // Section labels take their colours when they are made. Forgetting the language makes the next
  // visible refresh() rebuild them and call applyTheme(), even if the page is hidden now and shown
  // much later.
  connect(&scope_, &AppScope::themeChanged, this, [this] {
    labelsLanguage_.clear();
    refresh();
  });
  connect(&ui::WindowActivation::instance(), &ui::WindowActivation::becameActive, this,
          &TasksScreen::refresh);
  // The timer measures elapsed time, so after the clock is set or jumps it would fire at the wrong
  // moment. A refresh regroups by the new time and sets the wait anew.
  connect(&platform::WallClockWatch::instance(), &platform::WallClockWatch::jumped, this,
          &TasksScreen::refresh);
  auto* newTask = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
  // The shortcut works wherever the focus is in the window, not just inside this page.
  newTask->setContext(Qt::WindowShortcut);
  connect(newTask, &QShortcut::activated, this, &TasksScreen::addTask);
}

QWidget* TasksScreen::buildEmptyState() {
  auto* empty = new QWidget;
  empty->setObjectName(QStringLiteral("tasksEmptyState"));
  emptyIcon_ = new QLabel;
  emptyIcon_->setAlignment(Qt::AlignCenter);
  emptyHeading_ = new QLabel;
  emptyHeading_->setAlignment(Qt::AlignCenter);
  emptyHeading_->setWordWrap(true);
  emptyText_ = new QLabel;
  emptyText_->setAlignment(Qt::AlignCenter);
  emptyText_->setWordWrap(true);
  emptyText_->setMaximumWidth(kEmptyTextWidth);
  auto* layout = new QVBoxLayout(empty);
  layout->setContentsMargins(24, 24, 24, kRoomForButton);
  layout->setSpacing(12);
  layout->addStretch(1);
  layout->addWidget(emptyIcon_, 0, Qt::AlignHCenter);
  layout->addWidget(emptyHeading_, 0, Qt::AlignHCenter);
  // Centred and at most 420 wide; an aligned word-wrapped label would not get its height.
  auto* textRow = new QHBoxLayout;
  textRow->addStretch(1);
  // The large stretch gives the text nearly all the width until it reaches its maximum; beyond
  // that the two equal stretches share the rest and keep it centred.
  textRow->addWidget(emptyText_, 100);
  textRow->addStretch(1);
  layout->addLayout(textRow);
  layout->addStretch(1);
  return empty;
}

// The base class goes first. By now the widget counts as visible, so refresh() does its work
// instead of marking the page stale again.
void TasksScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stale_) refresh();
}

// No layout places the button, so it is put in the lower right corner by hand: on a page 800 wide,
// a button 130 wide starts at 800 - 130 - 24 = 646.
void TasksScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  add_->adjustSize();
  add_->move(width() - add_->width() - kButtonMargin, height() - add_->height() - kButtonMargin);
}

void TasksScreen::refresh() {
  // A hidden page only notes that it is behind; it catches up when shown.
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  stale_ = false;
  const auto tasks = scope_.state().tasks();
  const LocalDateTime now = scope_.state().now();
  // Uses the same now as the grouping below, so no boundary can slip between the two.
  regroup_.start(regroupDelay(*tasks, now));
  // Runs before placeCards(), which puts the section labels into the layout and so needs the new
  // ones. The language is compared so that ordinary refreshes keep the labels they have.
  if (labelsLanguage_ != scope_.state().languageCode()) {
    labelsLanguage_ = scope_.state().languageCode();
    remakeSectionLabels();
    applyTheme();
  }
  scroll_->setVisible(!tasks->empty());
  empty_->setVisible(tasks->empty());
  placeCards(groupTasks(*tasks, now), now);
}

// Rebuilds the layout but reuses the cards by task id. With cards for 1, 2 and 3 and tasks 2, 3
// and 4, cards 2 and 3 are taken over, 4 is made, and 1 stays behind in previous and is removed at
// the end.
void TasksScreen::placeCards(const TaskGroups& groups, LocalDateTime now) {
  std::map<std::int64_t, TaskCard*> previous = std::move(cards_);
  // A moved-from map is valid but its content is unspecified, so it is emptied before cardFor()
  // fills it.
  cards_.clear();
  // Every card stays a child of the list as it moves between groups, so one in focus keeps it.
  while (QLayoutItem* item = listLayout_->takeAt(0)) delete item;
  const auto place = [this](QWidget* widget, bool shown) {
    listLayout_->addWidget(widget);
    widget->setVisible(shown);
  };
  // A heading is hidden when its group is empty. Cards of a folded group are still made and
  // placed, just not shown, so unfolding finds them by id.
  const auto placeGroup = [&](QWidget* heading, const std::vector<PlannerTask>& tasks, bool open) {
    place(heading, !tasks.empty());
    for (const PlannerTask& task : tasks) place(cardFor(previous, task, now), open);
  };
  placeGroup(overdueLabel_, groups.overdue, true);
  placeGroup(todayLabel_, groups.today, true);
  placeGroup(upcomingLabel_, groups.upcoming, true);
  completedHeader_->setCount(static_cast<std::int64_t>(groups.completed.size()));
  placeGroup(completedHeader_, groups.completed, completedHeader_->isChecked());
  // Clearing the layout also removed the spacing and the stretch, so both are added again after
  // the last card.
  listLayout_->addSpacing(kRoomForButton);
  listLayout_->addStretch(1);
  for (const auto& [id, card] : previous) {
    // A card may be in the middle of handling its own key press.
    card->hide();
    card->deleteLater();
  }
}

// Taking a card out of previous marks it as still in use, because placeCards() discards whatever
// is left there. Signals are connected only when a card is made, so a reused card does not answer
// twice. Both kinds get the current task and time, which may have changed since the last pass.
TaskCard* TasksScreen::cardFor(std::map<std::int64_t, TaskCard*>& previous, const PlannerTask& task,
                               LocalDateTime now) {
  TaskCard* card = nullptr;
  if (const auto found = previous.find(task.id); found != previous.end()) {
    card = found->second;
    previous.erase(found);
  } else {
    card = new TaskCard(scope_, list_);
    // Queued: the editor and the question are modal, and the card may be gone when they close.
    connect(card, &TaskCard::openRequested, this, &TasksScreen::openTask, Qt::QueuedConnection);
    connect(card, &TaskCard::deleteRequested, this, &TasksScreen::confirmDelete, Qt::QueuedConnection);
    connect(card, &TaskCard::completionToggled, this, &TasksScreen::setCompleted, Qt::QueuedConnection);
  }
  card->setTask(task, now);
  cards_[task.id] = card;
  return card;
}

// Words and colour are fixed when a label is made, so a change of language or theme needs new
// labels. Deleting a widget also takes it out of its layout; placeCards() then places the new
// ones.
void TasksScreen::remakeSectionLabels() {
  const ui::Theme& theme = scope_.theme();
  for (ui::SectionLabel* label : {overdueLabel_, todayLabel_, upcomingLabel_}) delete label;
  overdueLabel_ = new ui::SectionLabel(scope_, scope_.i18n("Overdue"), theme.scheme.error, list_);
  overdueLabel_->setObjectName(QStringLiteral("overdueTasksLabel"));
  todayLabel_ = new ui::SectionLabel(scope_, scope_.i18n("Today"), std::nullopt, list_);
  todayLabel_->setObjectName(QStringLiteral("todayTasksLabel"));
  upcomingLabel_ = new ui::SectionLabel(scope_, scope_.i18n("Upcoming"), std::nullopt, list_);
  upcomingLabel_->setObjectName(QStringLiteral("upcomingTasksLabel"));
}

void TasksScreen::applyTheme() {
  const ui::Theme& theme = scope_.theme();
  const ui::ColorScheme& s = theme.scheme;
  title_->setText(scope_.i18n("Tasks"));
  ui::styleText(*title_, theme.text.headlineMedium, theme, ui::TextRole::plain);
  emptyIcon_->setPixmap(
      ui::materialIcon(QStringLiteral("checklist"), false, ui::withOpacity(s.primary, 0.5), 72)
          .pixmap(72, 72));
  emptyHeading_->setText(scope_.i18n("No tasks yet"));
  ui::styleText(*emptyHeading_, theme.text.titleLarge, theme, ui::TextRole::plain);
  emptyText_->setText(scope_.i18n(
      "Jot down assignments, forms and errands with a due time. Orvane can remind you before they're due. "
      "Tasks never change your study plan."));
  ui::styleText(*emptyText_, theme.text.bodyMedium, theme, ui::TextRole::muted);
  add_->setText(scope_.i18n("Add task"));
  add_->setAccessibleName(add_->text());
  add_->setIcon(ui::materialIcon(QStringLiteral("add"), false, theme.accents.onAction, 22));
  add_->setIconSize(QSize(22, 22));
  // New text, font or icon can change the button's size without this page being resized, so
  // resizeEvent() would not run and the corner position is worked out again here.
  add_->adjustSize();
  add_->move(width() - add_->width() - kButtonMargin, height() - add_->height() - kButtonMargin);
}

void TasksScreen::addTask() {
  showTaskEditor(scope_, this);
}

void TasksScreen::openTask(std::int64_t id) {
  for (const PlannerTask& task : *scope_.state().tasks())
    if (task.id == id) return showTaskEditor(scope_, this, task);
}

// The request arrives queued, so the task may be gone by now; it is looked up by id, and a missing
// one ends here without a question. The deletion is reported only after the state has accepted it,
// and a failure shows its message instead.
void TasksScreen::confirmDelete(std::int64_t id) {
  const auto tasks = scope_.state().tasks();
  const auto task =
      std::find_if(tasks->begin(), tasks->end(), [id](const PlannerTask& t) { return t.id == id; });
  if (task == tasks->end()) return;
  if (!ui::confirmDestructive(scope_, this, scope_.i18n("Delete this task?"), fromUtf8(task->title),
                              scope_.i18n("Delete")))
    return;
  try {
    scope_.state().deleteTask(id);
  } catch (const std::exception& error) {
    scope_.services().showMessage(fromUtf8(localizedError(error, scope_.texts())));
    return;
  }
  scope_.services().reportChange(scope_.i18n("Task deleted"));
}

// The card is not moved here, whether the write succeeds or fails: which group it belongs to is
// for refresh() to decide from the state.
void TasksScreen::setCompleted(std::int64_t id, bool completed) {
  try {
    scope_.state().setTaskCompleted(id, completed);
  } catch (const std::exception& error) {
    scope_.services().showMessage(fromUtf8(localizedError(error, scope_.texts())));
  }
}

}  // namespace orvane::screens
