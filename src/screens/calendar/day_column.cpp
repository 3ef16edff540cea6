/*
 * Lays out one day's entries along a time axis and shows where a dragged or resized session would
 * land. setDay() places EntryBlock children, setTasks() adds task marks, and scale() converts
 * between minutes and pixels for layout, painting and pointer input alike. The now-marker and the
 * ghosts are painted by a child overlay, so following the pointer repaints no blocks' layout. A
 * drag calls sessionHover() repeatedly, then sessionLeave() or sessionDrop(); the drop goes out
 * through CalendarActions and the column changes no session itself.
 */
#include "screens/calendar/day_column.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "platform/utf8.h"
#include "screens/calendar/calendar_actions.h"
#include "screens/calendar/calendar_marks.h"
#include "screens/calendar/day_mark.h"
#include "screens/calendar/resize_drag.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/cards/format_minute.h"
#include "ui/colors.h"
#include "ui/course_colors.h"

namespace orvane::screens {

namespace {

// Used for the painted ghost and for the block height in autoScroll(), so that scrolling starts by
// the size the user sees.
constexpr double kGhostMinHeight = 22;
constexpr int kTaskMarkHeight = 20;
constexpr int kAutoScrollInterval = 16;
constexpr int kAutoScrollVelocity = 50;  // the most a step scrolls
const QColor kGhostLabelText{0x09, 0x0B, 0x0A};

}  // namespace

// Drawn over the entries and never in the way of the pointer: the now-marker and the drop ghost.
class DayColumn::Overlay : public QWidget {
 public:
  explicit Overlay(DayColumn& column) : QWidget(&column), column_(column) {
    // Without this attribute the overlay, which covers the whole column, would take the clicks
    // meant for the blocks below it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    column_.paintOverlay(painter);
  }

 private:
  DayColumn& column_;
};

DayColumn::DayColumn(AppScope& scope, EntryStyle style, const CalendarActions& actions, QWidget* parent)
    : QWidget(parent), scope_(scope), style_(style), actions_(actions), overlay_(new Overlay(*this)) {
  setObjectName(style == EntryStyle::grid ? QStringLiteral("gridDayColumn") : QStringLiteral("dayTimeline"));
}

// Renews the whole column. Blocks are reused, created or dropped until there is one for each
// entry, and only then filled and placed, because placeEntries() indexes blocks_ by position in
// laidOut_.
void DayColumn::setDay(CalendarDay day, const std::vector<DayEntry>& entries, HourWindow window, bool isToday,
                       std::int64_t nowMinute) {
  day_ = day;
  window_ = window;
  isToday_ = isToday;
  nowMinute_ = nowMinute;
  laidOut_ = layOutDay(entries);
  while (blocks_.size() < laidOut_.size()) {
    auto* block = new EntryBlock(scope_, style_, actions_, this);
    // Resizing is attached once, when the block is made, and stays with it as the block takes on
    // other entries.
    new ResizeDrag(*block, *this, actions_);
    blocks_.push_back(block);
  }
  // A block may be the one being dragged or taking a key press: let it go after the event.
  while (blocks_.size() > laidOut_.size()) {
    // Hidden at once, since deleteLater() alone would leave the block on screen until control
    // returns to the event loop.
    blocks_.back()->hide();
    blocks_.back()->deleteLater();
    blocks_.pop_back();
  }
  // Matched by position, not by id: after a change a block may show a different session than
  // before.
  for (std::size_t i = 0; i < laidOut_.size(); ++i) blocks_[i]->setEntry(laidOut_[i].entry);
  // The timeline sets its own height from its hours, while the grid is sized from outside. The 12
  // extra pixels leave room for the last hour's label, which reaches 8 below its line.
  if (style_ == EntryStyle::timeline)
    setFixedHeight(
        static_cast<int>(std::lround(MinuteScale::timeline(window).yOf(static_cast<double>(window.end)))) +
        12);
  placeEntries();
  overlay_->raise();
  update();
  overlay_->update();
}

// Made on each call because the grid's scale depends on the current height, so a kept copy would
// be wrong after a resize. The timeline's depends only on the hours.
MinuteScale DayColumn::scale() const {
  return style_ == EntryStyle::grid ? MinuteScale::fitted(window_, height()) : MinuteScale::timeline(window_);
}

double DayColumn::ghostInset() const {
  return style_ == EntryStyle::grid ? 1 : kTimelineInset;
}

void DayColumn::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  overlay_->setGeometry(rect());
  placeEntries();
}

// The exam list is passed empty, as this column shows tasks only. The marks are placed after
// showMarks() has brought them in line with the tasks, and the overlay then goes back on top.
void DayColumn::setTasks(const std::vector<PlannerTask>& tasks) {
  showMarks(taskMarks_, DayMarks{{}, tasks}, scope_, DayMarkStyle::chip, actions_, this);
  placeEntries();
  overlay_->raise();
}

void DayColumn::placeEntries() {
  const MinuteScale s = scale();
  // Over the sessions, centred on the due time; a time outside the hours shown sits at their edge.
  const int left = style_ == EntryStyle::grid ? 2 : static_cast<int>(kTimelineInset);
  for (DayMark* mark : taskMarks_) {
    // Half the mark's height is taken off to centre it. In a column 600 high a due time at 595
    // gives 585, which is held at 580 so the mark stays whole. The inner max keeps the upper bound
    // from falling below 0, as std::clamp needs ordered bounds.
    const double y = s.yOf(static_cast<double>(minuteOfDay(mark->task()->dueAt))) - kTaskMarkHeight / 2.0;
    const int top = std::clamp(static_cast<int>(std::lround(y)), 0, std::max(0, height() - kTaskMarkHeight));
    mark->setGeometry(left, top, std::max(width() - left - 2, 10), kTaskMarkHeight);
    mark->raise();
  }
  for (std::size_t i = 0; i < laidOut_.size(); ++i) {
    const LaidOutEntry& laid = laidOut_[i];
    const double startY = s.yOf(static_cast<double>(laid.entry.startMinute()));
    const double endY = s.yOf(static_cast<double>(laid.entry.endMinute()));
    // Entries that share time are told apart by lane and number of lanes; the box function of the
    // style turns these into a left edge and width.
    const EntryBox box = style_ == EntryStyle::grid
                             ? gridEntryBox(laid.lane, laid.lanes, width(), startY, endY)
                             : timelineEntryBox(laid.lane, laid.lanes, width(), startY, endY);
    blocks_[i]->setGeometry(QRectF(box.left, box.top, box.width, box.height).toRect());
  }
}

void DayColumn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const ui::Theme& theme = scope_.theme();
  const MinuteScale s = scale();
  const QColor line = ui::withOpacity(theme.scheme.outlineVariant, 0.5);
  if (style_ == EntryStyle::grid) {
    if (isToday_) {
      QPainterPath tint;
      tint.addRoundedRect(QRectF(rect()).adjusted(1, 0, -1, 0), 8, 8);
      painter.fillPath(tint, ui::withOpacity(theme.accents.accent, 0.05));
    }
    // Lines are drawn only between the edges: hours from 480 to 1200 give lines from 540 to 1140.
    // Rounding down puts each on a whole pixel, so it stays one pixel sharp.
    for (std::int64_t hour = window_.start / 60 + 1; hour * 60 < window_.end; ++hour)
      painter.fillRect(QRectF(0, std::floor(s.yOf(static_cast<double>(hour * 60))), width(), 1), line);
    return;
  }
  const QFont label = theme.text.labelSmall.font;
  painter.setFont(label);
  const bool twentyFour = scope_.formatting().writesTwentyFourHour();
  // Here both edges are included, so 480 to 1200 gives labels from hour 8 to hour 20.
  for (std::int64_t hour = window_.start / 60; hour * 60 <= window_.end; ++hour) {
    const double y = std::floor(s.yOf(static_cast<double>(hour * 60)));
    painter.setPen(theme.scheme.onSurfaceVariant);
    // Labels sit 8 higher to centre on their line, except the first, whose upper half would be cut
    // off by the top of the column.
    const double raised = hour * 60 == window_.start ? 0 : 8;
    painter.drawText(QRectF(0, y - raised, 58, 16), Qt::AlignLeft | Qt::AlignTop,
                     fromUtf8(timelineHourLabel(hour, twentyFour)));
    painter.fillRect(QRectF(62, y, width() - 62, 1), line);
  }
  if (laidOut_.empty()) {
    painter.setFont(theme.text.bodyMedium.font);
    painter.setPen(theme.scheme.onSurfaceVariant);
    painter.drawText(QRectF(kTimelineInset, 192, width() - kTimelineInset, 24), Qt::AlignLeft | Qt::AlignTop,
                     scope_.i18n("Nothing scheduled this day"));
  }
}

void DayColumn::setNowMinute(std::int64_t nowMinute) {
  if (nowMinute == nowMinute_) return;
  nowMinute_ = nowMinute;
  // The new minute is stored for any day, but only today's column has a marker to repaint.
  if (isToday_) overlay_->update();
}

// Both bounds are strict, so there is no marker at the very first or last minute shown, nor on
// another day.
std::optional<std::int64_t> DayColumn::nowMarkerMinute() const {
  if (isToday_ && window_.start < nowMinute_ && nowMinute_ < window_.end) return nowMinute_;
  return std::nullopt;
}

void DayColumn::paintOverlay(QPainter& painter) const {
  const ui::Theme& theme = scope_.theme();
  const MinuteScale s = scale();
  if (const std::optional<std::int64_t> now = nowMarkerMinute()) {
    const double y = s.yOf(static_cast<double>(*now));
    const double left = style_ == EntryStyle::grid ? 0 : 56;
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.accents.accent);
    painter.drawRect(QRectF(left, y - 0.75, width() - left, 1.5));
    painter.drawEllipse(QPointF(left + 3, y), 3, 3);
  }
  // While resizing, the start stays and the label tells the new end; while moving, the label tells
  // the new start.
  if (resizing_) {
    const std::int64_t end = resizing_->startMinute + resizeMinutes_;
    paintGhost(painter, *resizing_, resizing_->startMinute, end, end);
  }
  if (previewSession_ && previewMinute_)
    paintGhost(painter, *previewSession_, *previewMinute_, *previewMinute_ + previewSession_->durationMinutes,
               *previewMinute_);
}

void DayColumn::paintGhost(QPainter& painter, const StudySession& session, std::int64_t start,
                           std::int64_t end, std::int64_t labelMinute) const {
  const ui::Theme& theme = scope_.theme();
  const MinuteScale s = scale();
  const auto course = scope_.state().courseById(session.courseId);
  const QColor color = course ? ui::courseColor(course->colorIndex) : theme.scheme.primary;
  const double top = s.yOf(static_cast<double>(start));
  // A short session still gets a ghost 22 high, so it may reach below its real end. The label
  // tells the exact minute.
  const double height = std::max(s.yOf(static_cast<double>(end)) - top, kGhostMinHeight);
  const QRectF ghost(ghostInset(), top, width() - ghostInset() - 1, height);
  QPainterPath shape;
  shape.addRoundedRect(ghost, 6, 6);
  painter.fillPath(shape, ui::withOpacity(color, 0.14));
  painter.setPen(QPen(color, 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shape);

  QFont font = theme.text.labelSmall.font;
  font.setWeight(QFont::Black);
  const QString time = ui::formatMinute(scope_, labelMinute);
  const QFontMetricsF metrics(font);
  QSizeF label(metrics.horizontalAdvance(time) + 10, metrics.height() + 2);
  // A ghost too small for the label gets a smaller one.
  const double fit =
      std::min({1.0, (ghost.width() - 4) / label.width(), (ghost.height() - 4) / label.height()});
  painter.save();
  // The origin moves to the ghost's lower right corner, so the label is drawn at negative offsets
  // and shrinks towards that corner.
  painter.translate(ghost.right() - 2, ghost.bottom() - 2);
  // A label 40 wide in a ghost 24 wide gets (24 - 4) / 40 = 0.5 if its height fits. At 14 wide it
  // would be 0.25, but 0.4 is the smallest used, so the label may then reach past the ghost.
  painter.scale(std::max(fit, 0.4), std::max(fit, 0.4));
  const QRectF pill(-label.width(), -label.height(), label.width(), label.height());
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawRoundedRect(pill, 6, 6);
  painter.setPen(kGhostLabelText);
  painter.setFont(font);
  painter.drawText(pill, Qt::AlignCenter, time);
  painter.restore();
}

// The position is global and refers to the dragged block's top left corner, not to the pointer.
// Preview and drop both use this, so the session lands where the ghost was.
std::int64_t DayColumn::minuteFor(const StudySession& session, QPoint topLeft) const {
  const double y = mapFromGlobal(topLeft).y();
  return snappedStartMinute(scale().minuteAt(y), session.durationMinutes);
}

void DayColumn::sessionHover(const StudySession& session, QPoint topLeft) {
  if (session.status != SessionStatus::planned) return;
  preview(session, topLeft);
  autoScroll(session, topLeft);
}

void DayColumn::preview(const StudySession& session, QPoint topLeft) {
  // Stored even when the minute is unchanged, because onAutoScrolled() needs the latest position.
  lastOffset_ = topLeft;
  const std::int64_t minute = minuteFor(session, topLeft);
  // Many pointer moves snap to the same minute; these skip the repaint.
  if (previewMinute_ == minute && previewSession_ && previewSession_->id == session.id) return;
  previewSession_ = session;
  previewMinute_ = minute;
  overlay_->update();
}

void DayColumn::autoScroll(const StudySession& session, QPoint topLeft) {
  QScrollArea* area = nullptr;
  // Looks for the nearest scroll area above, for the timeline only. In the grid the loop ends at
  // once and nothing scrolls.
  for (QWidget* w = parentWidget(); w && !area && style_ == EntryStyle::timeline; w = w->parentWidget())
    area = qobject_cast<QScrollArea*>(w);
  if (!area) return;
  const MinuteScale s = scale();
  const double blockHeight =
      std::max(s.yOf(static_cast<double>(session.startMinute + session.durationMinutes)) -
                   s.yOf(static_cast<double>(session.startMinute)),
               kGhostMinHeight);
  // Taken in global coordinates to compare with topLeft, which is global too.
  const QRect viewport(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
  // The step grows with how far the block reaches past the edge: 30 below gives 30 / 2 + 1 = 16,
  // and from 98 on the limit of 50 holds. Above the top the step is negative, and if both ends
  // stick out, the bottom wins.
  const int below = topLeft.y() + static_cast<int>(blockHeight) - viewport.bottom();
  const int above = viewport.top() - topLeft.y();
  autoScrollStep_ = below > 0   ? std::min(kAutoScrollVelocity, below / 2 + 1)
                    : above > 0 ? -std::min(kAutoScrollVelocity, above / 2 + 1)
                                : 0;
  if (autoScrollStep_ == 0) {
    if (autoScroller_) autoScroller_->stop();
    return;
  }
  if (!autoScroller_) {
    autoScroller_ = new QTimer(this);
    autoScroller_->setInterval(kAutoScrollInterval);
    // The timer is made once and reads autoScrollStep_ at each tick, so later hover calls change
    // speed and direction without restarting it.
    connect(autoScroller_, &QTimer::timeout, this, [this, area] {
      QScrollBar* bar = area->verticalScrollBar();
      const int before = bar->value();
      bar->setValue(before + autoScrollStep_);
      if (bar->value() == before) autoScroller_->stop();
      onAutoScrolled();
    });
  }
  if (!autoScroller_->isActive()) autoScroller_->start();
}

void DayColumn::onAutoScrolled() {
  // The column moved under a resting pointer.
  if (!isVisible() || !previewSession_ || !lastOffset_) return;
  // Copied first, because preview() writes to the very members these values come from.
  const StudySession session = *previewSession_;
  const QPoint offset = *lastOffset_;
  preview(session, offset);
  autoScroll(session, offset);
}

// Called with each new length during a resize; it changes only the ghost, never the session.
void DayColumn::showResize(const StudySession& session, std::int64_t minutes) {
  if (resizing_ && resizing_->id == session.id && resizeMinutes_ == minutes) return;
  resizing_ = session;
  resizeMinutes_ = minutes;
  overlay_->update();
}

void DayColumn::clearResize() {
  if (!resizing_) return;
  resizing_.reset();
  overlay_->update();
}

std::optional<std::int64_t> DayColumn::resizeMinutes() const {
  return resizing_ ? std::optional(resizeMinutes_) : std::nullopt;
}

void DayColumn::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double-click on an entry reaches here too, when the entry lets it pass.
  const QPoint at = event->position().toPoint();
  QWidget* under = childAt(at);
  // Only a left double-click on free space adds a session. The overlay does not count as an entry,
  // and without an addSession callback the event goes to the base class.
  if (event->button() != Qt::LeftButton || (under && under != overlay_) || !actions_.addSession) {
    QWidget::mouseDoubleClickEvent(event);
    return;
  }
  // Rounds down to the quarter hour: minute 607 gives 40 * 15 = 600. The limit of 1425 is 23:45,
  // the last quarter of the day.
  const auto minute = static_cast<std::int64_t>(std::floor(scale().minuteAt(at.y()) / 15.0)) * 15;
  actions_.addSession(day_, std::clamp<std::int64_t>(minute, 0, 1425));
  event->accept();
}

void DayColumn::sessionLeave() {
  clear();
}

void DayColumn::sessionDrop(const StudySession& session, QPoint topLeft) {
  if (session.status != SessionStatus::planned) return;
  const std::int64_t minute = minuteFor(session, topLeft);
  // The ghost goes before the callback runs, since the move may bring the column a new set of
  // entries.
  clear();
  actions_.dropSession(session, day_, minute);
}

// Ends a drag for this column: it stops the scrolling and forgets the position, so a late tick
// finds nothing to preview. The overlay is repainted only if a ghost was showing.
void DayColumn::clear() {
  if (autoScroller_) autoScroller_->stop();
  lastOffset_.reset();
  if (previewSession_ || previewMinute_) {
    previewSession_.reset();
    previewMinute_.reset();
    overlay_->update();
  }
}

}  // namespace orvane::screens
