/*
 * Draws one day as a button and turns clicks, keys and dropped sessions into callbacks with that
 * day. The owner fills a DayButtonState, with countEntries() and countMarks() adding up what the
 * day holds, and passes it to setState(), which also renews the spoken name. Painting reads only
 * that state, the hover flag, the focus and the theme. The button changes no session itself:
 * selecting and dropping go out through the CalendarActions it refers to, which must outlive it.
 */
#include "screens/calendar/day_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "screens/calendar/calendar_actions.h"
#include "screens/calendar/calendar_marks.h"
#include "state/app_state.h"
#include "ui/accessible_role.h"
#include "ui/app_scope.h"
#include "ui/colors.h"
#include "ui/course_colors.h"

namespace orvane::screens {

namespace {

constexpr double kDot = 5;

QString dayNumber(CalendarDay day) {
  // The cast is needed because std::chrono::day converts to a number only explicitly; the result
  // has no leading zero.
  return QString::number(static_cast<unsigned>(std::chrono::year_month_day{day}.day()));
}

// "Wednesday, March 11, 3 sessions, 1 class, today": what the day shows, for screen readers.
QString spokenName(const AppScope& scope, const DayButtonState& state) {
  // Counts of zero are left out, so an empty day other than today is spoken as its date alone.
  QStringList parts{QString::fromStdString(scope.formatting().date(LocalDateTime(state.day), "MMMMEEEEd"))};
  if (state.sessions > 0)
    parts << scope.i18np("1 session", "{n} sessions", static_cast<std::int64_t>(state.sessions));
  if (state.classes > 0)
    parts << scope.i18np("1 class", "{n} classes", static_cast<std::int64_t>(state.classes));
  if (!state.exams.empty())
    parts << scope.i18np("1 exam", "{n} exams", static_cast<std::int64_t>(state.exams.size()));
  if (state.tasks > 0) parts << scope.i18np("1 task", "{n} tasks", static_cast<std::int64_t>(state.tasks));
  if (state.today) parts << scope.i18n("today");
  return parts.join(QStringLiteral(", "));
}

}  // namespace

// Adds to the counts already there, so a state used again must be reset first. An entry without a
// session counts as a class.
void countEntries(DayButtonState& state, const std::vector<DayEntry>& entries) {
  for (const DayEntry& entry : entries) ++(entry.session() ? state.sessions : state.classes);
}

void countMarks(const AppScope& scope, DayButtonState& state, const DayMarks& marks) {
  for (const Exam& exam : marks.exams) {
    // An exam whose course is not found still gets a ring, in the accent colour.
    const auto course = scope.state().courseById(exam.courseId);
    state.exams.push_back(course ? ui::courseColor(course->colorIndex) : scope.theme().accents.accent);
  }
  state.tasks += marks.tasks.size();
}

namespace {

// A ring around the day's number in the colour of its (first) exam.
void paintExamRing(QPainter& painter, const DayButtonState& state, QPointF centre, double radius,
                   const QColor& selectedInk) {
  // Several exams still give one ring. On a selected day it takes the ink of the selection instead
  // of the course's colour.
  if (state.exams.empty()) return;
  painter.setPen(QPen(state.selected ? selectedInk : state.exams.front(), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, radius, radius);
}

}  // namespace

DayButton::DayButton(AppScope& scope, DayButtonStyle style, const CalendarActions& actions, QWidget* parent)
    : QWidget(parent), scope_(scope), style_(style), actions_(actions) {
  setObjectName(style == DayButtonStyle::pill ? QStringLiteral("dayPill") : QStringLiteral("monthCell"));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  ui::setAccessibleRole(*this, QAccessible::Button);
}

// Keeps a copy and sets the name and description anew, so that screen readers and the painted day
// agree.
void DayButton::setState(const DayButtonState& state) {
  state_ = state;
  setAccessibleName(spokenName(scope_, state));
  setAccessibleDescription(state.selected ? scope_.i18n("Selected") : QString());
  update();
}

// Only planned sessions can be moved, so another status clears the highlight. Hover calls repeat
// during a drag, and an unchanged answer skips the repaint.
void DayButton::sessionHover(const StudySession& session, QPoint) {
  const bool accepted = session.status == SessionStatus::planned;
  if (accepted == hovered_) return;
  hovered_ = accepted;
  update();
}

void DayButton::sessionLeave() {
  if (!hovered_) return;
  hovered_ = false;
  update();
}

// The highlight is cleared first, even for a session that is then refused. The session's own start
// goes along, so only its day changes.
void DayButton::sessionDrop(const StudySession& session, QPoint) {
  sessionLeave();
  if (session.status != SessionStatus::planned) return;
  actions_.dropSession(session, state_.day, session.startMinute);
}

void DayButton::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the button does nothing, so a press can be called off by moving away.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    actions_.selectDay(state_.day);
}

void DayButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
    actions_.selectDay(state_.day);
    return;
  }
  QWidget::keyPressEvent(event);
}

// The dashed focus border is drawn in paintEvent(), so gaining or losing the focus needs a
// repaint.
void DayButton::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void DayButton::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void DayButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const ui::Theme& theme = scope_.theme();
  const bool pill = style_ == DayButtonStyle::pill;
  const QRectF frame = QRectF(rect()).adjusted(2, 2, -2, -2);
  const double radius = pill ? 18 : 12;
  QPainterPath shape;
  shape.addRoundedRect(frame, radius, radius);

  QColor fill = pill ? theme.scheme.surfaceContainerHigh : QColor(Qt::transparent);
  QColor ink = state_.dimmed ? ui::withOpacity(theme.scheme.onSurfaceVariant, 0.55) : theme.scheme.onSurface;
  QColor muted = theme.scheme.onSurfaceVariant;
  QPen border = Qt::NoPen;
  // Selection wins over the today border, and its ink replaces the dimmed one. In a pill, today
  // shows only in the heavier number.
  if (state_.selected) {
    fill = theme.accents.action;
    ink = muted = theme.accents.onAction;
    border = QPen(theme.accents.accent, 1);
  } else if (state_.today && !pill) {
    border = QPen(theme.accents.accent, 1);
  }
  // Hover comes before focus: a focused day under a drag shows the solid border, not the dashed
  // one. Pills and selected cells keep their fill.
  if (hovered_) {
    if (!pill && !state_.selected) fill = ui::withOpacity(theme.accents.accent, 0.12);
    border = QPen(theme.accents.accent, 2);
  } else if (hasFocus()) {
    border = QPen(theme.accents.accent, 2, Qt::DashLine);
  }
  painter.fillPath(shape, fill);
  painter.setPen(border);
  painter.drawPath(shape);

  QFont number = pill ? theme.text.titleMedium.font : theme.text.bodyMedium.font;
  if (state_.today) number.setWeight(QFont::Black);
  if (pill) {
    painter.setFont(theme.text.labelSmall.font);
    painter.setPen(muted);
    painter.drawText(
        QRectF(0, 10, width(), 16), Qt::AlignHCenter,
        QString::fromStdString(scope_.formatting().date(LocalDateTime(state_.day), "E")).toUpper());
    painter.setFont(number);
    painter.setPen(ink);
    painter.drawText(QRectF(0, 26, width(), 24), Qt::AlignHCenter, dayNumber(state_.day));
    // The ring is centred on the middle of the number's box: 26 + 24 / 2 = 38. The month cell
    // below uses 6 + 20 / 2 = 16.
    paintExamRing(painter, state_, QPointF(width() / 2.0, 38), 13, theme.accents.onAction);
    if (!state_.dots.empty()) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(state_.selected ? theme.accents.onAction : theme.scheme.primary);
      painter.drawEllipse(QPointF(width() / 2.0, height() - 13.0), kDot / 2, kDot / 2);
    }
    return;
  }
  painter.setFont(number);
  painter.setPen(ink);
  painter.drawText(QRectF(0, 6, width(), 20), Qt::AlignHCenter, dayNumber(state_.day));
  paintExamRing(painter, state_, QPointF(width() / 2.0, 16), 12, theme.accents.onAction);
  painter.setPen(Qt::NoPen);
  const double gap = 3;
  // The last dot has no gap after it. Three dots take 3 * 8 - 3 = 21, so in a cell 60 wide they
  // start at 19.5, 27.5 and 35.5. Without dots the loop draws nothing.
  const double total = static_cast<double>(state_.dots.size()) * (kDot + gap) - gap;
  double x = (width() - total) / 2;
  for (const QColor& dot : state_.dots) {
    painter.setBrush(state_.selected ? theme.accents.onAction : dot);
    painter.drawEllipse(QRectF(x, height() - 14.0, kDot, kDot));
    x += kDot + gap;
  }
}

}  // namespace orvane::screens
