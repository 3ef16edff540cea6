/*
 * Paints one calendar entry, a study session or a class meeting, as a compact grid block or a
 * roomier timeline card, and gives it a spoken name. Setting an entry stores it here and in the
 * interaction helper, so both work on the same data, and hides the block when its course is
 * unknown. Painting looks the course up afresh, draws background and focus ring, then sends text
 * downwards line by line, each step starting where the last one ended. How much text appears
 * depends on the block's height.
 */
#include "screens/calendar/entry_block.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "screens/calendar/calendar_actions.h"
#include "screens/calendar/entry_interaction.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/cards/format_minute.h"
#include "ui/colors.h"
#include "ui/course_colors.h"
#include "ui/embedded_assets.h"

namespace orvane::screens {

namespace {

constexpr int kPad = 6;

struct Look {
  const ui::Theme& theme;
  QColor course;
  QString name;
};

QString trimmed(const std::string& text) {
  return QString::fromStdString(text).trimmed();
}

// Draws `text` from `top` down, on at most `lines` lines, cutting the last with an ellipsis.
int drawLines(QPainter& painter, const QRect& box, int top, const QString& text, const QFont& font,
              const QColor& color, int lines, bool struck = false) {
  QFont f = font;
  f.setStrikeOut(struck);
  painter.setFont(f);
  painter.setPen(color);
  const QFontMetrics metrics(f);
  QString rest = text;
  // A line that would end more than 4 pixels below the box's bottom is left out whole, as are
  // those after it.
  for (int line = 0; line < lines && !rest.isEmpty() && top + metrics.height() <= box.bottom() + 4; ++line) {
    QString shown = metrics.elidedText(rest, Qt::ElideRight, box.width());
    if (line + 1 < lines && shown != rest) {
      // Break at the last blank that fits, and carry the rest to the next line.
      qsizetype cut = rest.size();
      while (cut > 0 && metrics.horizontalAdvance(rest.left(cut)) > box.width()) --cut;
      // The search starts at the character just past the fitting part, so a word that ends exactly
      // at the edge stays whole. If only "Linear Algeb" of "Linear Algebra Basics" fits, cut is
      // 12, the blank found is at 6, "Linear" is drawn and "Algebra Basics" goes to the next line.
      const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), cut);
      // With no usable blank the word itself is broken, taking at least one character so that a
      // very narrow box still makes progress.
      cut = blank > 0 ? blank : std::max<qsizetype>(cut, 1);
      shown = rest.left(cut);
      rest = rest.mid(cut).trimmed();
    } else {
      rest.clear();
    }
    painter.drawText(QRect(box.left(), top, box.width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     shown);
    top += metrics.height();
  }
  // Callers pass this on as the top of their next text; it is unchanged if nothing was drawn.
  return top;
}

QString meetingWhere(const ClassMeeting& meeting, const AppScope& scope) {
  // A link wins over a location, and text made only of blanks counts as missing.
  if (!trimmed(meeting.link).isEmpty()) return scope.i18n("Online");
  return trimmed(meeting.location);
}

}  // namespace

EntryBlock::EntryBlock(AppScope& scope, EntryStyle style, const CalendarActions& actions, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      style_(style),
      actions_(actions),
      interaction_(new EntryInteraction(*this, actions, true)) {
  setObjectName(QStringLiteral("calendarEntry"));
  setCursor(Qt::PointingHandCursor);
}

void EntryBlock::setEntry(const DayEntry& entry) {
  entry_ = entry;
  interaction_->setEntry(entry);
  // An entry without a session is taken to hold a meeting, which is dereferenced unchecked here
  // and in the methods below.
  const std::int64_t courseId = entry.session() ? entry.session()->courseId : entry.meeting()->courseId;
  const bool known = scope_.state().courseById(courseId).has_value();
  // Also brings back a reused block that was hidden for an earlier entry.
  setVisible(known);
  // The empty value for a meeting clears the id that an earlier session left on this block.
  setProperty("sessionId", entry.session() ? QVariant::fromValue(entry.session()->id) : QVariant());
  // The spoken text dereferences the course lookup, so it may be built only when the course is
  // known.
  setAccessibleName(known ? accessibleText() : QString());
  update();
}

QString EntryBlock::accessibleText() const {
  const std::int64_t courseId = entry_->session() ? entry_->session()->courseId : entry_->meeting()->courseId;
  QStringList parts{
      QString::fromStdString(scope_.state().courseById(courseId)->name),
      ui::formatMinuteRange(scope_, entry_->startMinute(), entry_->endMinute() - entry_->startMinute())};
  if (const auto& session = entry_->session()) {
    if (session->type == SessionType::review) parts << scope_.i18n("review");
    if (session->status == SessionStatus::done) parts << scope_.i18n("Done");
    if (session->status == SessionStatus::skipped) parts << scope_.i18n("Skipped");
  } else {
    parts << QString::fromStdString(entry_->meeting()->label);
    const QString where = meetingWhere(*entry_->meeting(), scope_);
    if (!where.isEmpty()) parts << where;
  }
  return parts.join(QStringLiteral(", "));
}

void EntryBlock::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void EntryBlock::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void EntryBlock::paintEvent(QPaintEvent*) {
  if (!entry_) return;
  const ui::Theme& theme = scope_.theme();
  const std::int64_t courseId = entry_->session() ? entry_->session()->courseId : entry_->meeting()->courseId;
  const std::optional<Course> course = scope_.state().courseById(courseId);
  // The course may have gone since the entry was set, so the lookup can fail here although the
  // block is still visible.
  if (!course) return;
  const QColor color = ui::courseColor(course->colorIndex);
  const QString name = QString::fromStdString(course->name);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const bool grid = style_ == EntryStyle::grid;
  const double radius = grid ? 6 : 12;
  const auto& session = entry_->session();
  // Done and skipped sessions are both paler than planned ones; the text below tells them apart.
  // Meetings don't fade.
  const bool faded = session && session->status != SessionStatus::planned;

  QPainterPath shape;
  shape.addRoundedRect(frame, radius, radius);
  if (session) {
    const QColor fill = grid ? ui::withOpacity(color, faded ? 0.08 : 0.16)
                             : ui::withOpacity(theme.scheme.surfaceContainerHigh, faded ? 0.55 : 1.0);
    painter.fillPath(shape, fill);
    painter.save();
    // The clip makes the 3-pixel course bar follow the rounded corners. It has to be undone before
    // the focus ring and the text are drawn.
    painter.setClipPath(shape);
    painter.fillRect(QRectF(0, 0, 3, height()), ui::withOpacity(color, faded ? 0.5 : 1.0));
    painter.restore();
  } else {
    const QColor fill =
        grid ? ui::withOpacity(color, 0.10) : ui::lerpColor(theme.scheme.surfaceContainerHigh, color, 0.07);
    painter.fillPath(shape, fill);
    // A meeting gets an outline in place of the session's side bar.
    painter.setPen(QPen(ui::withOpacity(color, grid ? 0.55 : 0.5), 1));
    painter.drawPath(shape);
  }

  if (hasFocus()) {
    painter.setPen(QPen(theme.accents.accent, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
  }

  const QColor muted = theme.scheme.onSurfaceVariant;
  QFont title = grid ? theme.text.labelMedium.font : theme.text.titleSmall.font;
  title.setBold(true);
  // The left inset comes to 7 in the grid and 13 on the timeline, which keeps the text clear of
  // the 3-pixel bar.
  QRect box = rect().adjusted(grid ? 3 + kPad - 2 : 3 + kPad + 4, grid ? 3 : 8, -kPad, -3);
  if (!session) {
    const int icon = grid ? 12 : 16;
    const bool online = !trimmed(entry_->meeting()->link).isEmpty();
    painter.drawPixmap(
        box.left(), box.top() + 2,
        ui::materialIcon(online ? QStringLiteral("videocam") : QStringLiteral("school"), true, color, icon)
            .pixmap(icon));
    // Moves the whole box, not just the first line, so a meeting's later lines align with its
    // name: in the grid the left edge goes from 7 to 23.
    box.setLeft(box.left() + icon + 4);
  }
  // In the grid a block under 42 pixels shows only the name, from 42 the time line as well, and
  // from 58 the name may wrap onto a second line.
  const int titleLines = grid && height() >= 58 ? 2 : 1;
  // Only a skipped session is struck through; a done one gets a tick further down.
  int top = drawLines(painter, box, box.top(), name, title, color, titleLines,
                      session && session->status == SessionStatus::skipped);
  const QFont small = theme.text.labelSmall.font;
  const QFont body = theme.text.bodySmall.font;
  if (grid) {
    if (height() < 42) return;
    QString line = ui::formatMinute(scope_, entry_->startMinute());
    if (session) {
      if (session->type == SessionType::review) line += QStringLiteral(" • ") + scope_.i18n("rev");
      if (session->status == SessionStatus::done) line += QStringLiteral(" ✓");
    } else {
      const QString where = meetingWhere(*entry_->meeting(), scope_);
      if (!where.isEmpty()) line += QStringLiteral(" • ") + where;
    }
    drawLines(painter, box, top, line, small, muted, 1);
  } else {
    // A low timeline card keeps just the name, since the lines below wouldn't fit well.
    if (height() < 56) return;
    top += 2;
    const QString range =
        ui::formatMinuteRange(scope_, entry_->startMinute(), entry_->endMinute() - entry_->startMinute());
    if (session) {
      const auto& topics = *scope_.state().topics();
      const auto topic = std::find_if(topics.begin(), topics.end(), [&](const Topic& t) {
        // A session without a topic matches nothing, just like one whose topic isn't in the list.
        // The topic line is then left out and the time range moves up into its place.
        return session->topicId && t.id == *session->topicId;
      });
      if (topic != topics.end())
        top =
            drawLines(painter, box, top,
                      (session->type == SessionType::review ? scope_.i18n("Review") : scope_.i18n("Focus")) +
                          QStringLiteral(": ") + QString::fromStdString(topic->name),
                      body, theme.scheme.onSurface, 1);
      QString line = range;
      if (session->status == SessionStatus::done) line += QStringLiteral("  ✓ ") + scope_.i18n("Done");
      drawLines(painter, box, top, line, body, muted, 1);
    } else {
      const ClassMeeting& meeting = *entry_->meeting();
      const QString where = meetingWhere(meeting, scope_);
      if (!where.isEmpty())
        top = drawLines(painter, box, top,
                        QString::fromStdString(meeting.label) + QStringLiteral(" • ") + where, body,
                        theme.scheme.onSurface, 1);
      drawLines(painter, box, top, range, body, muted, 1);
    }
  }
}

}  // namespace orvane::screens
