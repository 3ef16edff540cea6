/*
 * Paints one exam or one task of a calendar day as a low chip or a taller row, and keeps a list of
 * such widgets in step with a day's data. A mark holds an exam or a task, not both: each setter
 * fills one and empties the other, then sets the name, role and cursor that go with it before
 * asking for a repaint. The course behind the colour and the detail line is looked up in the app
 * state when needed, so a repaint picks up a changed course. Mouse and keyboard both end in the
 * same call, which hands a task to the calendar actions and does nothing for an exam.
 */
#include "screens/calendar/day_mark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "screens/calendar/calendar_actions.h"
#include "screens/calendar/calendar_marks.h"
#include "state/app_state.h"
#include "ui/accessible_role.h"
#include "ui/app_scope.h"
#include "ui/cards/format_minute.h"
#include "ui/colors.h"
#include "ui/course_colors.h"
#include "ui/embedded_assets.h"

namespace orvane::screens {

namespace {

constexpr int kChipHeight = 22;
constexpr int kRowHeight = 52;

}  // namespace

DayMark::DayMark(AppScope& scope, DayMarkStyle style, const CalendarActions& actions, QWidget* parent)
    : QWidget(parent), scope_(scope), style_(style), actions_(actions) {
  setFocusPolicy(Qt::StrongFocus);
  // Only a row fixes its height; a chip merely suggests one through its size hint, so its owner
  // may lay it out differently.
  if (style == DayMarkStyle::row) setFixedHeight(kRowHeight);
}

QSize DayMark::sizeHint() const {
  return {120, style_ == DayMarkStyle::chip ? kChipHeight : kRowHeight};
}

void DayMark::setExam(const Exam& exam) {
  // Clearing the other kind matters because widgets are reused: a mark that showed a task may be
  // given an exam next, and the rest of the class tests the exam first.
  exam_ = exam;
  task_.reset();
  setObjectName(QStringLiteral("examMark"));
  setCursor(Qt::ArrowCursor);
  ui::setAccessibleRole(*this, QAccessible::StaticText);
  setAccessibleName(examSpokenName(QString::fromStdString(exam.name), courseName(), scope_.texts()));
  changed();
}

void DayMark::setTask(const PlannerTask& task) {
  task_ = task;
  exam_.reset();
  setObjectName(QStringLiteral("taskMark"));
  setCursor(Qt::PointingHandCursor);
  ui::setAccessibleRole(*this, QAccessible::Button);
  setAccessibleName(taskSpokenName(QString::fromStdString(task.title),
                                   ui::formatMinute(scope_, minuteOfDay(task.dueAt)), scope_.texts()));
  changed();
}

void DayMark::changed() {
  // Copies the accessible name, so the setters must set that name before they call this. A chip
  // has room for one cut-off line and needs the tooltip; a row gets an empty one, which clears it.
  setToolTip(style_ == DayMarkStyle::chip ? accessibleName() : QString());
  update();
}

QString DayMark::courseName() const {
  // An exam has a course id, while a task's may be empty. An empty id and an id the state doesn't
  // know both end as an empty name, which the detail line then leaves out.
  const std::optional<std::int64_t> id = exam_   ? std::optional(exam_->courseId)
                                         : task_ ? task_->courseId
                                                 : std::nullopt;
  const auto course = id ? scope_.state().courseById(*id) : std::nullopt;
  return course ? QString::fromStdString(course->name) : QString();
}

QColor DayMark::color() const {
  const std::optional<std::int64_t> id = exam_   ? std::optional(exam_->courseId)
                                         : task_ ? task_->courseId
                                                 : std::nullopt;
  const auto course = id ? scope_.state().courseById(*id) : std::nullopt;
  // A task without a course, or one whose course isn't found, takes the theme's accent.
  return course ? ui::courseColor(course->colorIndex) : scope_.theme().accents.accent;
}

QString DayMark::titleText() const {
  if (exam_) return QString::fromStdString(exam_->name);
  if (!task_) return {};
  // Both a chip, which stands at its time, and a row, which says the time under it, give the title.
  return QString::fromStdString(task_->title);
}

QString DayMark::detailText() const {
  QStringList parts;
  // An exam of a course named Algebra gives "Algebra · Exam"; without a course only "Exam" is
  // left, with no stray separator.
  if (!courseName().isEmpty()) parts << courseName();
  if (exam_) parts << scope_.i18n("Exam");
  if (task_) parts << scope_.i18n("Task due %1").arg(ui::formatMinute(scope_, minuteOfDay(task_->dueAt)));
  return parts.join(QStringLiteral(" · "));
}

void DayMark::paintEvent(QPaintEvent*) {
  if (!exam_ && !task_) return;
  const ui::Theme& theme = scope_.theme();
  const QColor tone = color();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside the
  // widget.
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const double radius = style_ == DayMarkStyle::chip ? 6 : 12;
  QPainterPath shape;
  shape.addRoundedRect(frame, radius, radius);
  if (exam_) {
    painter.fillPath(shape, ui::withOpacity(tone, style_ == DayMarkStyle::chip ? 0.85 : 0.16));
  } else {
    painter.fillPath(shape, theme.scheme.surfaceContainerHigh);
    painter.setPen(QPen(ui::withOpacity(tone, 0.7), 1));
    painter.drawPath(shape);
  }
  if (hasFocus()) {
    // A pen two pixels wide on a path inset by one covers the outer two pixels, so the ring isn't
    // cut off at the widget's edge.
    painter.setPen(QPen(theme.accents.accent, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
  }
  // A filled exam chip carries dark or light ink, whichever reads on the course colour.
  const bool filledChip = exam_ && style_ == DayMarkStyle::chip;
  const QColor ink =
      filledChip ? (tone.lightnessF() > 0.55 ? QColor(0x10, 0x12, 0x11) : QColor(Qt::white)) : tone;
  const int iconSize = style_ == DayMarkStyle::chip ? 13 : 18;
  const int pad = style_ == DayMarkStyle::chip ? 5 : 12;
  const QString iconName = exam_ ? QStringLiteral("event") : QStringLiteral("task_alt");
  const QRect iconBox(pad, (height() - iconSize) / 2, iconSize, iconSize);
  ui::materialIcon(iconName, exam_.has_value(), ink, iconSize).paint(&painter, iconBox);
  // In a chip the text starts at 5 + 13 + 5 = 23 and stops 5 short of the right edge, so a chip
  // 120 wide leaves 92 for the title before it is elided.
  const QRect text = rect().adjusted(pad + iconSize + 5, 0, -pad, 0);
  QFont title = style_ == DayMarkStyle::chip ? theme.text.labelSmall.font : theme.text.titleSmall.font;
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(style_ == DayMarkStyle::row ? theme.scheme.onSurface : ink);
  if (style_ == DayMarkStyle::chip) {
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(title).elidedText(titleText(), Qt::ElideRight, text.width()));
    return;
  }
  // The title sits at the bottom of the upper half and the details at the top of the lower half,
  // so they meet in the middle. At a height of 52 the halves run from 7 to 26 and from 27 to 46,
  // 19 pixels each.
  const QRect top = text.adjusted(0, 7, 0, -height() / 2);
  painter.drawText(top, Qt::AlignLeft | Qt::AlignBottom,
                   QFontMetrics(title).elidedText(titleText(), Qt::ElideRight, top.width()));
  const QFont small = theme.text.bodySmall.font;
  painter.setFont(small);
  painter.setPen(theme.scheme.onSurfaceVariant);
  const QRect bottom = text.adjusted(0, height() / 2 + 1, 0, -6);
  painter.drawText(bottom, Qt::AlignLeft | Qt::AlignTop,
                   QFontMetrics(small).elidedText(detailText(), Qt::ElideRight, bottom.width()));
}

void DayMark::open() const {
  if (task_ && actions_.openTask) actions_.openTask(*task_);
}

void DayMark::mouseReleaseEvent(QMouseEvent* event) {
  // Qt sends the release to the widget that was pressed even when the pointer has left it, so the
  // position test lets the user cancel by dragging off.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) open();
}

void DayMark::keyPressEvent(QKeyEvent* event) {
  const bool activate =
      event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
  // On an exam these keys go to the base class, which lets them travel on to the parent.
  if (activate && task_) {
    open();
    return;
  }
  QWidget::keyPressEvent(event);
}

void DayMark::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void DayMark::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void showMarks(std::vector<DayMark*>& marks, const DayMarks& day, AppScope& scope, DayMarkStyle style,
               const CalendarActions& actions, QWidget* parent) {
  // Exams come first, then tasks: with two exams and one task, marks 0 and 1 are the exams and
  // mark 2 the task. Style and actions reach only newly made widgets, so a given list should be
  // passed the same ones each time.
  const std::size_t count = day.exams.size() + day.tasks.size();
  while (marks.size() < count) marks.push_back(new DayMark(scope, style, actions, parent));
  while (marks.size() > count) {
    // Deletion waits for the event loop, so the mark is hidden now and dropped from the list to
    // keep it from being seen or used meanwhile.
    marks.back()->hide();
    marks.back()->deleteLater();
    marks.pop_back();
  }
  for (std::size_t i = 0; i < day.exams.size(); ++i) marks[i]->setExam(day.exams[i]);
  for (std::size_t i = 0; i < day.tasks.size(); ++i) marks[day.exams.size() + i]->setTask(day.tasks[i]);
  // A child added to a parent that is already visible stays hidden until it is shown.
  for (DayMark* mark : marks) mark->show();
}

}  // namespace orvane::screens
