/*
 * Builds the page's cards once in the constructor and afterwards only refills them. A change of
 * state, of theme or of the day leads to refresh(), which does its work while the page is visible
 * and otherwise leaves a stale mark for showEvent() to act on. refresh() sets texts and styles,
 * lets refreshOutlooks() match the exam rows to the exams, and hands each chart data newly worked
 * out from the state. Card titles are paired with their texts by position, so the order of the
 * cards in the constructor and in refresh() must stay the same.
 */
#include "screens/progress/progress_screen.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "screens/progress/coming_days_chart.h"
#include "screens/progress/course_weeks_chart.h"
#include "screens/progress/exam_outlook_row.h"
#include "screens/progress/recall_chart.h"
#include "screens/progress/study_heatmap_chart.h"
#include "state/app_state.h"
#include "state/progress_pictures.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"
#include "ui/minute_clock.h"

namespace orvane::screens::progress {

namespace {

constexpr int kMargin = 20;
constexpr int kCardPadding = 18;

}  // namespace

// The widgets start without a parent; the layouts and setWidget() below give them one, and with it
// an owner.
ProgressScreen::ProgressScreen(AppScope& scope, QWidget* parent)
    : QScrollArea(parent),
      scope_(scope),
      pageTitle_(new QLabel),
      outlooksTitle_(new QLabel),
      noExams_(new QLabel),
      outlookList_(new QVBoxLayout),
      heatmap_(new StudyHeatmapChart(scope)),
      courseWeeks_(new CourseWeeksChart(scope)),
      recall_(new RecallChart(scope)),
      coming_(new ComingDaysChart(scope)) {
  setObjectName(QStringLiteral("progressScreen"));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab goes to the pictures and rows inside, which scroll into view; the area itself is no stop.
  setFocusPolicy(Qt::NoFocus);
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->setSpacing(16);
  pageTitle_->setObjectName(QStringLiteral("progressTitle"));
  column->addWidget(pageTitle_);
  noExams_->setWordWrap(true);
  outlookList_->setSpacing(8);
  auto* outlooks = new QWidget;
  auto* outlooksColumn = new QVBoxLayout(outlooks);
  outlooksColumn->setContentsMargins(0, 0, 0, 0);
  outlooksColumn->addWidget(noExams_);
  outlooksColumn->addLayout(outlookList_);
  column->addWidget(card(outlooksTitle_, outlooks));
  // This order fills cardTitles_, which refresh() pairs by index with its own list of titles. A
  // chart added or moved here needs the same change there, and in the tab order of
  // refreshOutlooks().
  for (QWidget* chart : std::initializer_list<QWidget*>{heatmap_, courseWeeks_, recall_, coming_})
    column->addWidget(card(new QLabel, chart));
  column->addStretch(1);
  setWidget(page);
  connect(&scope_, &AppScope::changed, this, &ProgressScreen::refresh);
  connect(&scope_, &AppScope::themeChanged, this, &ProgressScreen::refresh);
  connect(&scope_.minuteClock(), &ui::MinuteClock::dayChanged, this, &ProgressScreen::refresh);
}

QWidget* ProgressScreen::card(QLabel* title, QWidget* content) {
  auto* frame = new QFrame;
  frame->setProperty("surface", QStringLiteral("card"));
  title->setWordWrap(true);
  // The outlooks title has a member and a text of its own. In this list it would take index 0,
  // move the other titles down by one and make refresh() read past its four texts.
  if (title != outlooksTitle_) cardTitles_.push_back(title);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
  layout->setSpacing(10);
  layout->addWidget(title);
  layout->addWidget(content);
  return frame;
}

void ProgressScreen::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  // Qt already counts the widget as visible during its show event, so refresh() passes its own
  // check. stale_ starts as true, which makes the first show fill the page.
  if (stale_) refresh();
}

void ProgressScreen::refresh() {
  // isVisible() is also false while a parent is hidden, so several changes in that time cost one
  // refresh at the next show.
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  stale_ = false;
  const ui::Theme& theme = scope_.theme();
  const AppState& state = scope_.state();
  pageTitle_->setText(scope_.i18n("Progress"));
  ui::styleText(*pageTitle_, theme.text.headlineSmall, theme.scheme.onSurface);
  outlooksTitle_->setText(scope_.i18n("Exams ahead"));
  const QString titles[] = {scope_.i18n("Study minutes per day"), scope_.i18n("Hours per course and week"),
                            scope_.i18n("Recall and review boxes per week"), scope_.i18n("The next 14 days")};
  for (std::size_t i = 0; i < cardTitles_.size(); ++i) cardTitles_[i]->setText(titles[i]);
  for (QLabel* title : cardTitles_) ui::styleText(*title, theme.text.titleMedium, theme.scheme.onSurface);
  ui::styleText(*outlooksTitle_, theme.text.titleMedium, theme.scheme.onSurface);
  refreshOutlooks();
  heatmap_->setHeatmap(studyHeatmap(state));
  courseWeeks_->setWeeks(weeklyCourseMinutes(state));
  recall_->setWeeks(recallByWeek(state));
  coming_->setDays(comingDays(state));
}

void ProgressScreen::refreshOutlooks() {
  const std::vector<ExamOutlook> outlooks = examOutlooks(scope_.state());
  noExams_->setText(scope_.i18n("No exams ahead. Add them in a course to see whether your plan is enough."));
  ui::styleText(*noExams_, scope_.theme().text.bodyMedium, scope_.theme().scheme.onSurfaceVariant);
  noExams_->setVisible(outlooks.empty());
  // Rows are reused and only the difference is made or deleted at the end: going from three exams
  // to one deletes the last two rows and gives the first a new outlook.
  while (outlookRows_.size() < outlooks.size()) {
    outlookRows_.push_back(new ExamOutlookRow(scope_));
    outlookList_->addWidget(outlookRows_.back());
  }
  while (outlookRows_.size() > outlooks.size()) {
    // Deleting a widget also takes it out of its layout, so only the pointer is left to drop.
    delete outlookRows_.back();
    outlookRows_.pop_back();
  }
  for (std::size_t i = 0; i < outlooks.size(); ++i) outlookRows_[i]->setOutlook(outlooks[i]);
  // Rows made after the pictures still come before them, in reading order.
  QWidget* previous = outlookRows_.empty() ? nullptr : outlookRows_.back();
  // Each chart is chained behind the one before it, starting from the last exam row. Without rows
  // the first chart has nothing to follow and just starts the chain.
  for (QWidget* chart : std::initializer_list<QWidget*>{heatmap_, courseWeeks_, recall_, coming_}) {
    if (previous) QWidget::setTabOrder(previous, chart);
    previous = chart;
  }
}

}  // namespace orvane::screens::progress
