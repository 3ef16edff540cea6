/*
 * Presents one task as a clickable, focusable frame with three labels, and paints its own mark and
 * connecting line beside them. setTask() keeps a copy of the task, which a left click or an
 * activating key later hands to the task editor. The layout and the painting share the same
 * constants, so the text stays clear of the mark.
 */
#include "screens/dashboard/timeline_task_tile.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "screens/dashboard/dashboard_moment.h"
#include "screens/tasks/task_editor_dialog.h"
#include "state/app_state.h"
#include "ui/accessible_role.h"
#include "ui/app_scope.h"
#include "ui/cards/format_minute.h"
#include "ui/colors.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"

namespace orvane::screens::dashboard {

namespace {

// Used both for the left margin of the layout and for the painted mark; the two have to agree.
constexpr int kMarker = 22;
constexpr int kPadding = 10;

}  // namespace

TimelineTaskTile::TimelineTaskTile(AppScope& scope, QWidget* parent)
    : QFrame(parent), scope_(scope), time_(new QLabel), title_(new QLabel), detail_(new QLabel) {
  setObjectName(QStringLiteral("timelineTaskTile"));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  // A plain frame has no role of its own, so assistive tools are told that it acts as a button.
  ui::setAccessibleRole(*this, QAccessible::Button);
  title_->setWordWrap(true);
  auto* content = new QVBoxLayout;
  content->setSpacing(2);
  content->addWidget(time_);
  content->addWidget(title_);
  content->addWidget(detail_);
  auto* row = new QHBoxLayout(this);
  // The left margin is 10 + 22 + 12 = 44. The mark is painted from 10 to 32, which leaves a gap of
  // 12 before the text.
  row->setContentsMargins(kPadding + kMarker + 12, 8, kPadding, 8);
  row->addLayout(content, 1);
}

void TimelineTaskTile::setTask(const PlannerTask& task, bool last) {
  task_ = task;
  last_ = last;
  const ui::Theme& theme = scope_.theme();
  time_->setText(ui::formatMinute(scope_, minuteOfDay(task.dueAt)));
  ui::styleText(*time_, theme.text.labelMedium, theme.scheme.onSurfaceVariant);
  title_->setText(QString::fromStdString(task.title));
  ui::styleText(*title_, theme.text.titleSmall, theme.scheme.onSurface);
  // Empty both for a task without a course and for one whose course name is not found. The detail
  // then reads just "Task due".
  const auto course = task.courseId ? courseNameOf(scope_.state(), *task.courseId) : std::nullopt;
  QStringList detail{scope_.i18n("Task due")};
  if (course) detail << QString::fromStdString(*course);
  detail_->setText(detail.join(QStringLiteral(" · ")));
  ui::styleText(*detail_, theme.text.bodySmall, theme.scheme.onSurfaceVariant);
  // Built from the labels, so it has to come after all three are set.
  setAccessibleName(QStringList{time_->text(), title_->text(), detail_->text()}.join(QStringLiteral(", ")));
  // `last_` affects only the painting, which changed label texts alone would not be sure to redo.
  update();
}

QString TimelineTaskTile::titleText() const {
  return title_->text();
}

void TimelineTaskTile::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const ui::Theme& theme = scope_.theme();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect marker(kPadding, 8, kMarker, kMarker);
  if (!last_) {
    painter.setPen(QPen(theme.scheme.outlineVariant, 2));
    const double x = marker.center().x() + 0.5;
    // The mark covers y 8 to 29, so the line starts at 32 and runs down to the bottom edge of the
    // tile.
    painter.drawLine(QPointF(x, marker.bottom() + 3), QPointF(x, height()));
  }
  ui::materialIcon(QStringLiteral("task_alt"), false, theme.accents.highlight, kMarker)
      .paint(&painter, marker);
  if (hasFocus()) {
    painter.setPen(QPen(theme.accents.accent, 2));
    painter.setBrush(Qt::NoBrush);
    // Inset by 1 so that the pen, 2 wide and centred on the outline, stays inside the widget and
    // is not clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 14, 14);
  }
}

void TimelineTaskTile::open() {
  showTaskEditor(scope_, this, task_);
}

// Acts on release, and only inside the tile, so a press can be called off by dragging away before
// letting go.
void TimelineTaskTile::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) open();
}

void TimelineTaskTile::keyPressEvent(QKeyEvent* event) {
  // Return is the key of the main block and Enter that of the number pad; Qt reports them apart.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
    open();
    return;
  }
  // Keys not used here go to the base class, which lets them pass on to the parent.
  QFrame::keyPressEvent(event);
}

}  // namespace orvane::screens::dashboard
