/*
 * Builds a row of seven day pills above a scroll area holding one DayColumn, and feeds both from
 * setDays(). It keeps no dates of its own: the selected day and today arrive with each call, and
 * choosing a pill goes out through the shared CalendarActions.
 */
#include "screens/calendar/day_strip_view.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "screens/calendar/day_button.h"
#include "screens/calendar/day_column.h"

namespace orvane::screens {

namespace {

constexpr int kStripHeight = 76;

}  // namespace

DayStripView::DayStripView(AppScope& scope, const CalendarActions& actions, QWidget* parent)
    : QWidget(parent),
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
  // The timeline follows the area's width, while the fixed height it sets for itself makes it
  // scroll vertically.
  area_->setWidgetResizable(true);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The timeline was created without a parent; the scroll area takes ownership here.
  area_->setWidget(timeline_);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  column->addLayout(strip);
  column->addWidget(area_, 1);
}

void DayStripView::setDays(const std::vector<CalendarDay>& days,
                           const std::vector<std::vector<DayEntry>>& entries, CalendarDay selected,
                           const std::vector<DayEntry>& selectedEntries, CalendarDay today,
                           std::int64_t nowMinute) {
  // Extra days are ignored and pills without a day keep their old state. `entries` needs a list
  // for each day used.
  for (std::size_t i = 0; i < pills_.size() && i < days.size(); ++i) {
    DayButtonState state{days[i], days[i] == selected, days[i] == today, false, {}};
    // One dot of no particular color is enough, since a pill only checks whether there are dots.
    if (!entries[i].empty()) state.dots.emplace_back();
    countEntries(state, entries[i]);
    pills_[i]->setState(state);
  }
  timeline_->setDay(selected, selectedEntries, hourWindow({selectedEntries}), selected == today, nowMinute);
}

}  // namespace orvane::screens
