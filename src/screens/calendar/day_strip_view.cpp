/*
 * Stacks a row of seven day buttons, the selected day's exams as chips, and a scrolling timeline.
 * The constructor builds the fixed parts once, and each later call with new days refills the same
 * widgets. The selected day's marks are split there: tasks go onto the timeline, exams into the
 * chips above it.
 */
#include "screens/calendar/day_strip_view.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "screens/calendar/calendar_marks.h"
#include "screens/calendar/day_button.h"
#include "screens/calendar/day_column.h"
#include "screens/calendar/day_mark.h"

namespace orvane::screens {

namespace {

constexpr int kStripHeight = 76;

}  // namespace

DayStripView::DayStripView(AppScope& scope, const CalendarActions& actions, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      actions_(actions),
      bannerList_(new QVBoxLayout),
      timeline_(new DayColumn(scope, EntryStyle::timeline, actions)),
      area_(new QScrollArea) {
  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(0, 0, 0, 0);
  strip->setSpacing(4);
  for (int i = 0; i < 7; ++i) {
    auto* pill = new DayButton(scope, DayButtonStyle::pill, actions);
    pill->setFixedHeight(kStripHeight);
    pills_.push_back(pill);
    strip->addWidget(pill);
  }
  area_->setObjectName(QStringLiteral("dayTimelineArea"));
  // Tab goes to the controls inside, which scroll into view; the area itself is no stop.
  area_->setFocusPolicy(Qt::NoFocus);
  area_->setFrameShape(QFrame::NoFrame);
  area_->setWidgetResizable(true);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The scroll area takes ownership of the timeline, which was made without a parent.
  area_->setWidget(timeline_);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  column->addLayout(strip);
  bannerList_->setSpacing(2);
  column->addLayout(bannerList_);
  column->addWidget(area_, 1);
}

void DayStripView::setDays(const std::vector<CalendarDay>& days,
                           const std::vector<std::vector<DayEntry>>& entries,
                           const std::vector<DayMarks>& marks, CalendarDay selected,
                           const std::vector<DayEntry>& selectedEntries, const DayMarks& selectedMarks,
                           CalendarDay today, std::int64_t nowMinute) {
  // Stops at the shorter of buttons and days. Entries and marks are read at the same index, so
  // both need an element for each day used.
  for (std::size_t i = 0; i < pills_.size() && i < days.size(); ++i) {
    DayButtonState state{days[i], days[i] == selected, days[i] == today, false, {}};
    if (!entries[i].empty() || !marks[i].empty()) state.dots.emplace_back();
    countEntries(state, entries[i]);
    countMarks(scope_, state, marks[i]);
    pills_[i]->setState(state);
  }
  // The hours shown follow the selected day alone, not the other days of the strip.
  timeline_->setDay(selected, selectedEntries, withTaskTimes(hourWindow({selectedEntries}), {selectedMarks}),
                    selected == today, nowMinute);
  timeline_->setTasks(selectedMarks.tasks);
  showMarks(banners_, DayMarks{selectedMarks.exams, {}}, scope_, DayMarkStyle::chip, actions_, this);
  // Reused banners are already in the layout, and adding them again would be wrong; deleted ones
  // leave it by themselves.
  for (DayMark* banner : banners_)
    if (bannerList_->indexOf(banner) < 0) bannerList_->addWidget(banner);
}

}  // namespace orvane::screens
