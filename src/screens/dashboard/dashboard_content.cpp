/*
 * Lays out the dashboard's cards and passes each refresh on to them. The timeline, the weekly goal
 * and the first deadline share one container, sideCards_, which arrange() moves between the main
 * and the right column, so they travel together. refresh() updates the whole page, while
 * followMinute() updates the parts that follow the clock. The deadline card and the strip of
 * further exams are built when first needed, so their pointers stay null until then and are
 * checked before use.
 */
#include "screens/dashboard/dashboard_content.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <utility>

#include "screens/dashboard/daily_progress_card.h"
#include "screens/dashboard/dashboard_card.h"
#include "screens/dashboard/dashboard_moment.h"
#include "screens/dashboard/deadline_card.h"
#include "screens/dashboard/exam_chip.h"
#include "screens/dashboard/greeting_view.h"
#include "screens/dashboard/stat_trio_card.h"
#include "screens/dashboard/streak_card.h"
#include "screens/dashboard/timeline_card.h"
#include "screens/dashboard/velocity_card.h"
#include "screens/dashboard/weekly_goal_card.h"
#include "state/app_state.h"
#include "ui/accessible_role.h"
#include "ui/app_scope.h"
#include "ui/plan_action.h"
#include "ui/section_label.h"

namespace orvane::screens::dashboard {

namespace {

constexpr int kGap = 16;
constexpr int kStripHeight = 92;
constexpr int kChipGap = 10;

// The returned layout has no parent yet; adding it to main_ gives it one and makes the cards
// children of this widget.
QBoxLayout* pairRow(QWidget* first, QWidget* second) {
  auto* row = new QBoxLayout(QBoxLayout::LeftToRight);
  row->setSpacing(kGap);
  row->addWidget(first);
  row->addWidget(second);
  return row;
}

// Side by side at widths in the ratio first : second, or the second under the first.
void setPairDirection(QBoxLayout& row, bool sideBySide, int first, int second) {
  // The stretch factors are cleared when stacked, because in a vertical box they would share out
  // height instead of width.
  row.setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  row.setStretch(0, sideBySide ? first : 0);
  row.setStretch(1, sideBySide ? second : 0);
}

// A widget built late comes last in the Tab order; this puts it after the stops that come before
// `anchor`, as if it had been built with the rest.
void followInTabOrder(QWidget& anchor, QWidget& late) {
  // Walks back from the anchor to the nearest widget that takes Tab focus, since the anchor may
  // not take it itself. The focus chain is a ring, so reaching `late` means no stop was found, and
  // the order is left alone.
  for (QWidget* stop = &anchor; stop != &late; stop = stop->previousInFocusChain()) {
    if (stop->focusPolicy() & Qt::TabFocus) {
      QWidget::setTabOrder(stop, &late);
      return;
    }
  }
}

}  // namespace

DashboardContent::DashboardContent(AppScope& scope, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      main_(new QVBoxLayout),
      rightColumn_(new QWidget),
      right_(new QVBoxLayout(rightColumn_)),
      sideCards_(new QWidget),
      greeting_(new GreetingView(scope)),
      generatePlan_(new QPushButton),
      nextUp_(new NextUpCard(scope)),
      dailyProgress_(new DailyProgressCard(scope)),
      streak_(new StreakCard(scope)),
      stats_(new StatTrioCard(scope)),
      velocity_(new VelocityCard(scope)),
      timeline_(new TimelineCard(scope)),
      weeklyGoal_(new WeeklyGoalCard(scope)) {
  generatePlan_->setObjectName(QStringLiteral("dashboardGeneratePlan"));
  generatePlan_->setProperty("variant", QStringLiteral("filled"));
  generatePlan_->setCursor(Qt::PointingHandCursor);

  auto* side = new QVBoxLayout(sideCards_);
  side->setContentsMargins(0, 0, 0, 0);
  side->setSpacing(kGap);
  side->addWidget(timeline_);
  side->addWidget(weeklyGoal_);
  right_->setContentsMargins(0, 0, 0, 0);
  // The side cards are inserted at index 0, above this stretch, which keeps them at the top of a
  // tall column.
  right_->addStretch(1);
  rightColumn_->setFixedWidth(kRightColumnWidth);

  topRow_ = pairRow(nextUp_, dailyProgress_);
  insightRow_ = pairRow(streak_, stats_);
  main_->setContentsMargins(0, 0, 0, 0);
  main_->setSpacing(kGap);
  main_->addWidget(greeting_);
  main_->addWidget(generatePlan_, 0, Qt::AlignLeft);
  main_->addLayout(topRow_);
  main_->addLayout(insightRow_);
  main_->addWidget(velocity_);
  main_->addStretch(1);
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(kGap);
  // The main column has the stretch, so it takes the width that the fixed right column leaves.
  columns->addLayout(main_, 1);
  columns->addWidget(rightColumn_);
  // The timeline and its neighbours start in the main column; arrange() moves them as the width asks.
  main_->insertWidget(main_->indexOf(velocity_) + 1, sideCards_);
  rightColumn_->hide();

  connect(generatePlan_, &QPushButton::clicked, this, [this] { ui::generatePlanWithFeedback(scope_, this); });
}

// Hands the callback straight to the "Next up" card, which is the one that starts a session.
void DashboardContent::setStartSession(NextUpCard::StartSession start) {
  nextUp_->setStartSession(std::move(start));
}

// Moves widgets just when the number of columns changes; the pair directions are cheap to set and
// are applied at each call. The starting arrangement_ must mean one column, as that is what the
// constructor builds.
void DashboardContent::arrange(const Arrangement& next) {
  if (next.twoColumns != arrangement_.twoColumns) {
    if (next.twoColumns) {
      // Taking the cards out of one layout leaves their parent as it is; inserting them in the
      // other column's layout gives them the new parent.
      main_->removeWidget(sideCards_);
      right_->insertWidget(0, sideCards_);
    } else {
      right_->removeWidget(sideCards_);
      // The place is looked up from velocity_, not counted, so the cards return above the deadline
      // strip whether or not it has been built.
      main_->insertWidget(main_->indexOf(velocity_) + 1, sideCards_);
    }
    rightColumn_->setVisible(next.twoColumns);
  }
  // Side by side, "Next up" and the progress card share the width 5 to 3: of 816 pixels, 800
  // remain after the gap, split 500 and 300 if their size limits allow. The streak and the stats
  // share theirs equally.
  setPairDirection(*topRow_, next.nextUpBesideProgress, 5, 3);
  setPairDirection(*insightRow_, next.streakBesideStats, 1, 1);
  arrangement_ = next;
}

// The texts set here are translated anew at each call. `restyle` goes on to the timeline and the
// exam chips; the other cards are not told of it.
void DashboardContent::refresh(const DashboardMoment& moment, bool restyle) {
  const ui::Theme& theme = scope_.theme();
  greeting_->refresh(moment, moment.todayProgress.doneMinutes);
  const QString plan = scope_.i18n("Generate Plan");
  generatePlan_->setText(plan);
  generatePlan_->setAccessibleName(plan);
  setMaterialIcon(*generatePlan_, QStringLiteral("auto_awesome"), true, theme.scheme.onPrimary, 20);
  nextUp_->refresh(moment);
  dailyProgress_->refresh(moment);
  streak_->refresh();
  stats_->refresh();
  velocity_->refresh(moment);
  timeline_->refresh(moment, restyle);
  weeklyGoal_->refresh();
  refreshDeadlines(moment.today, restyle);
}

// The deadlines and the day's and week's progress are left as they are, so a new day needs
// refresh() and not just this.
void DashboardContent::followMinute(const DashboardMoment& moment) {
  greeting_->refresh(moment, moment.todayProgress.doneMinutes);
  nextUp_->refresh(moment);
  timeline_->refresh(moment, false);
}

// Goes into the side container, below the weekly goal, and so follows it between the columns.
void DashboardContent::buildDeadlineCard() {
  deadline_ = new DeadlineCard(scope_);
  sideCards_->layout()->addWidget(deadline_);
}

void DashboardContent::buildDeadlineStrip() {
  moreLabel_ = new ui::SectionLabel(scope_, {});
  strip_ = new QScrollArea;
  chipRow_ = new QHBoxLayout;
  moreLabel_->setObjectName(QStringLiteral("moreDeadlinesLabel"));
  strip_->setObjectName(QStringLiteral("moreDeadlinesStrip"));
  // A Tab stop of its own, so the arrow keys scroll a row wider than the window: a list of exams.
  ui::setAccessibleRole(*strip_, QAccessible::List);
  auto* chips = new QWidget;
  chips->setLayout(chipRow_);
  chipRow_->setContentsMargins(0, 0, 0, 0);
  chipRow_->setSpacing(kChipGap);
  chipRow_->addStretch(1);
  // The scroll area takes over the chips widget, which already has its layout. Being resizable, it
  // fills a wide strip, where the closing stretch keeps the chips to the left.
  strip_->setWidget(chips);
  strip_->setWidgetResizable(true);
  strip_->setFrameShape(QFrame::NoFrame);
  strip_->setFixedHeight(kStripHeight);
  strip_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  strip_->horizontalScrollBar()->setObjectName(QStringLiteral("moreDeadlinesScrollBar"));
  // Last in the main column, before its closing stretch.
  main_->insertWidget(main_->count() - 1, moreLabel_);
  // The count is read again after the label went in, so the strip lands right below the label.
  main_->insertWidget(main_->count() - 1, strip_);
  // Must come after the strip is inserted, because a Tab order can be set just between widgets of
  // the same window.
  followInTabOrder(*velocity_, *strip_);
}

// The first exam goes to the large card and the others to the chips, in the order upcomingExams()
// gives. With four exams the card shows exams[0] and three chips show exams[1] to exams[3].
void DashboardContent::refreshDeadlines(CalendarDay today, bool restyle) {
  const std::vector<Exam> exams = scope_.state().upcomingExams();
  // Each part is built at its first need: most starts, and all before an exam is entered, show none.
  if (!exams.empty() && !deadline_) buildDeadlineCard();
  if (deadline_) deadline_->setVisible(!exams.empty());
  // deadline_ is set here: the same test for exams has just built the card if there was none.
  if (!exams.empty()) deadline_->refresh(exams.front(), today);
  const bool more = exams.size() >= 2;
  if (more && !strip_) buildDeadlineStrip();
  // Without a strip there are no chips either, so nothing below has work until a second exam
  // appears.
  if (!strip_) return;
  moreLabel_->setVisible(more);
  strip_->setVisible(more);
  moreLabel_->setLabel(scope_.i18n("More deadlines"));
  strip_->setAccessibleName(scope_.i18n("More deadlines"));
  const std::size_t count = more ? exams.size() - 1 : 0;
  // Chips are added but not deleted. If four exams shrink to two, the count is 1 and the loop
  // below hides the other two chips, ready for later use.
  while (chips_.size() < count) {
    chips_.push_back(new ExamChip(scope_));
    // The index is the new chip's own position, which puts it before the closing stretch of the
    // row.
    chipRow_->insertWidget(static_cast<int>(chips_.size()) - 1, chips_.back());
  }
  for (std::size_t i = 0; i < chips_.size(); ++i) {
    // A hidden chip keeps its old exam; it is given a new one before it counts as shown again.
    chips_[i]->setVisible(i < count);
    if (i < count) chips_[i]->setExam(exams[i + 1], today, restyle);
  }
}

}  // namespace orvane::screens::dashboard
