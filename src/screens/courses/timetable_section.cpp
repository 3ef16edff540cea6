/*
 * Lists a course's classes as rows and turns clicks on the rows, the add and import buttons and
 * "Use above" into signals; it edits no meeting itself. showMeetings() keeps a copy of the list
 * and rebuilds the rows from it, and applyTheme() replays that copy when the theme changes. The
 * row signals carry a position in the list last shown, so after the list changes showMeetings()
 * has to run again before those positions mean the right class. The summary line is separate and
 * is set through showSummary().
 */
#include "screens/courses/timetable_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "screens/courses/editor_row.h"
#include "ui/app_scope.h"
#include "ui/cards/format_minute.h"

namespace orvane::screens {

TimetableSection::TimetableSection(AppScope& scope, QWidget* parent)
    : EditorSection(scope, parent),
      rows_(new QVBoxLayout),
      buttons_(new QBoxLayout(QBoxLayout::LeftToRight)),
      add_(addButton(QStringLiteral("addClass"), scope.i18n("Add class"))),
      import_(addButton(QStringLiteral("importClasses"), scope.i18n("Import classes from a calendar file…"))),
      summaryRow_(new QWidget),
      summary_(new QLabel),
      useAbove_(new QPushButton(scope.i18n("Use above"))) {
  addHeading(scope.i18n("Class schedule"),
             scope.i18n("Your real timetable. Classes show up on the calendar next to the planned "
                        "study sessions, with the room or the link to join if the class is online."));
  rows_->setSpacing(2);
  column()->addLayout(rows_);
  connect(add_, &QPushButton::clicked, this, &TimetableSection::addRequested);
  connect(import_, &QPushButton::clicked, this, &TimetableSection::importRequested);
  // The long import button never widens the editor beyond a narrow window: the row turns into a
  // column instead.
  import_->setMinimumWidth(1);
  buttons_->setSpacing(8);
  buttons_->addWidget(add_, 0, Qt::AlignLeft);
  buttons_->addWidget(import_, 0, Qt::AlignLeft);
  buttons_->addStretch(1);
  column()->addLayout(buttons_);

  // The layout belongs to summaryRow_, so hiding that one widget hides the text and "Use above"
  // together.
  auto* summary = new QHBoxLayout(summaryRow_);
  summary->setContentsMargins(0, 0, 0, 0);
  summary_->setObjectName(QStringLiteral("timetableSummary"));
  summary_->setWordWrap(true);
  useAbove_->setObjectName(QStringLiteral("useAbove"));
  useAbove_->setAccessibleName(useAbove_->text());
  useAbove_->setProperty("variant", QStringLiteral("text"));
  connect(useAbove_, &QPushButton::clicked, this, &TimetableSection::useAboveRequested);
  summary->addWidget(summary_, 1);
  summary->addWidget(useAbove_);
  column()->addWidget(summaryRow_);
}

// Replaces the rows instead of updating them, so the row indices start again from 0 at each call.
void TimetableSection::showMeetings(const std::vector<ClassMeeting>& meetings) {
  meetings_ = meetings;
  clearRows(*rows_);
  for (std::size_t i = 0; i < meetings_.size(); ++i) {
    const ClassMeeting& meeting = meetings_[i];
    // A link made of spaces alone counts as no link, and the class is then shown as held in a
    // room.
    const bool online = !QString::fromStdString(meeting.link).trimmed().isEmpty();
    // The formatter needs a date, so a reference day that falls on the meeting's weekday stands in
    // for it; "EEEE" asks for the full weekday name.
    const QString weekday = QString::fromStdString(scope_.formatting().date(
        LocalDateTime(referenceDayForWeekday(static_cast<int>(meeting.weekday))), "EEEE"));
    // Times are minutes of the day: a start of 540 with a duration of 90 gives the end 630, so the
    // row reads from 9:00 to 10:30.
    const QString title = QStringLiteral("%1 • %2–%3")
                              .arg(weekday, ui::formatMinute(scope_, meeting.startMinute),
                                   ui::formatMinute(scope_, meeting.startMinute + meeting.durationMinutes));
    // "Online" wins over the room: a meeting with both a link and a location shows just "Online".
    // With neither, the label stands alone.
    QString subtitle = QString::fromStdString(meeting.label);
    const QString location = QString::fromStdString(meeting.location).trimmed();
    if (online)
      subtitle += QStringLiteral(" • ") + scope_.i18n("Online");
    else if (!location.isEmpty())
      subtitle += QStringLiteral(" • ") + location;
    auto* row = new EditorRow(scope_, online ? QStringLiteral("videocam") : QStringLiteral("school"), title,
                              subtitle, true);
    row->setObjectName(QStringLiteral("meetingRow%1").arg(i));
    // The index is captured by value, as i changes with the loop and is gone by the time the row
    // is clicked.
    connect(row, &EditorRow::activated, this, [this, i] { Q_EMIT editRequested(i); });
    connect(row, &EditorRow::removeRequested, this, [this, i] { Q_EMIT removeRequested(i); });
    rows_->addWidget(row);
  }
}

// With an empty summary the old text and button state stay as they were, out of sight with the
// hidden row, until the next summary that is not empty replaces both.
void TimetableSection::showSummary(const QString& summary, bool offerUseAbove) {
  summaryRow_->setVisible(!summary.isEmpty());
  if (summary.isEmpty()) return;
  summary_->setText(summary);
  useAbove_->setVisible(offerUseAbove);
}

void TimetableSection::resizeEvent(QResizeEvent* event) {
  EditorSection::resizeEvent(event);
  // Size hints are compared because the import button's minimum width is 1 and says nothing about
  // its text. With hints of 100 and 250 and the spacing of 8, the buttons stand side by side from
  // a width of 358 and stack at 357.
  const int sideBySide = add_->sizeHint().width() + buttons_->spacing() + import_->sizeHint().width();
  buttons_->setDirection(width() < sideBySide ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void TimetableSection::applyTheme() {
  EditorSection::applyTheme();
  // The rows take their icons and colours as they are built.
  showMeetings(std::vector<ClassMeeting>(meetings_));
}

}  // namespace orvane::screens
