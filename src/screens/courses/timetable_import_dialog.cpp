/*
 * Shows what a calendar file would bring in and returns the rows the student leaves checked. Every
 * planned class and exam gets one list item in plan order, so an item's row is also its index in
 * the plan; the answer consists of such indices and breaks if items are sorted, skipped or added.
 * Below the lists stand the skipped events and the unknown time zones, for reading only. The show
 * function takes a queued answer from the dialog seam or runs the dialog.
 */
#include "screens/courses/timetable_import_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app_scope.h"
#include "ui/cards/format_minute.h"
#include "ui/dialog_buttons.h"
#include "ui/dialog_seam.h"

namespace orvane::screens {
namespace {

QString dayText(AppScope& scope, CalendarDay day) {
  return QString::fromStdString(scope.formatting().date(LocalDateTime(day), "yMMMd"));
}

// Describes a class in two lines: when, which course and what, then how often and between which
// days. The weekday's name comes from formatting a reference day that falls on it, which leaves
// the wording to the scope's formatting.
QString classText(AppScope& scope, const PlannedClass& planned, const CourseNamer& courseName) {
  const ClassPattern& p = planned.pattern;
  const QString weekday = QString::fromStdString(
      scope.formatting().date(LocalDateTime(referenceDayForWeekday(static_cast<int>(p.weekday))), "EEEE"));
  // The end is start plus duration, in minutes: 540 and 90 give a class from minute 540 to minute
  // 630.
  QStringList parts{weekday + QLatin1Char(' ') + ui::formatMinute(scope, p.startMinute) +
                        QStringLiteral(" – ") + ui::formatMinute(scope, p.startMinute + p.durationMinutes),
                    courseName(planned.meeting.courseId), QString::fromStdString(planned.meeting.label)};
  // Place and link are added only when present, so no bullet is left with nothing after it.
  if (!p.location.empty()) parts << QString::fromStdString(p.location);
  if (!p.link.empty()) parts << QString::fromStdString(p.link);
  QString text = parts.join(QStringLiteral(" • "));
  // The first arg() fills %1 with the count; the two-argument call then fills %2 and %3 in one
  // pass, so neither date is searched for markers.
  text += QStringLiteral("\n") + scope.i18n("%1 times from %2 to %3")
                                     .arg(p.occurrences)
                                     .arg(dayText(scope, p.firstDay), dayText(scope, p.lastDay));
  if (planned.alreadyThere) text += QStringLiteral(" • ") + scope.i18n("already there");
  return text;
}

// Selection is off because the check boxes alone carry the choice.
QListWidget* checkList(const QString& objectName, const QString& accessibleName) {
  auto* list = new QListWidget;
  list->setObjectName(objectName);
  list->setAccessibleName(accessibleName);
  list->setSelectionMode(QAbstractItemView::NoSelection);
  list->setWordWrap(true);
  return list;
}

// A disabled item has no flags at all, so it is greyed out and can't be toggled, yet its check box
// still shows the state set here.
void addCheckable(QListWidget& list, const QString& text, bool checked, bool enabled = true) {
  auto* item = new QListWidgetItem(text, &list);
  item->setFlags(enabled ? Qt::ItemIsUserCheckable | Qt::ItemIsEnabled : Qt::NoItemFlags);
  item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Plain text is forced because some of these texts come from the file: a summary such as
// "<b>Maths</b>" must appear as written, not as markup.
QLabel* plainLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

// Returns the checked rows in ascending order; with rows 0 and 2 checked the result is {0, 2}.
std::vector<std::size_t> checkedRows(const QListWidget& list) {
  std::vector<std::size_t> rows;
  for (int i = 0; i < list.count(); ++i)
    if (list.item(i)->checkState() == Qt::Checked) rows.push_back(static_cast<std::size_t>(i));
  return rows;
}

// Reads the indices of a queued answer without checking them. An entry that isn't a number becomes
// 0, and -1 turns into a huge index, which the range check in chosen() drops.
std::vector<std::size_t> rowsOf(const QVariant& value) {
  std::vector<std::size_t> rows;
  for (const QVariant& row : value.toList()) rows.push_back(static_cast<std::size_t>(row.toInt()));
  return rows;
}

}  // namespace

TimetableImportDialog::TimetableImportDialog(AppScope& scope, const Timetable& timetable,
                                             const TimetablePlan& plan, const CourseNamer& courseName,
                                             QWidget* parent)
    : QDialog(parent),
      classes_(checkList(QStringLiteral("importedClasses"), scope.i18n("Weekly classes"))),
      exams_(checkList(QStringLiteral("importedExams"), scope.i18n("Exams"))) {
  setObjectName(QStringLiteral("timetableImportDialog"));
  const QString title = scope.i18n("Import classes");
  setWindowTitle(title);
  setMinimumWidth(480);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->setSpacing(12);
  auto* heading = new QLabel(title);
  heading->setObjectName(QStringLiteral("dialogTitle"));
  layout->addWidget(heading);

  layout->addWidget(plainLabel(classes_->accessibleName()));
  // Classes already there are listed too, unchecked and disabled. Leaving them out would shift the
  // rows after them away from their plan indices.
  for (const PlannedClass& planned : plan.classes)
    addCheckable(*classes_, classText(scope, planned, courseName), !planned.alreadyThere,
                 !planned.alreadyThere);
  layout->addWidget(classes_, 1);

  if (!plan.exams.empty()) {
    layout->addWidget(plainLabel(scope.i18n("Also add as exams")));
    // Exams start unchecked, so one is added only when the student asks for it, unlike new
    // classes, which start checked.
    for (const PlannedExam& exam : plan.exams)
      addCheckable(*exams_,
                   dayText(scope, exam.exam.date) + QStringLiteral(" • ") + courseName(exam.exam.courseId) +
                       QStringLiteral(" • ") + QString::fromStdString(exam.exam.name),
                   false);
    layout->addWidget(exams_);
  } else {
    exams_->hide();
  }

  QStringList notes;
  // One line per skipped event: its day if it has one, its summary and the reason.
  for (const SkippedEvent& event : timetable.notImported)
    notes << (event.day ? dayText(scope, *event.day) + QStringLiteral(" • ") : QString()) +
                 QString::fromStdString(event.summary) + QStringLiteral(": ") +
                 QString::fromUtf8(skipReasonText(event.reason, scope.texts()));
  if (!notes.isEmpty()) {
    layout->addWidget(plainLabel(scope.i18n("Not imported")));
    QLabel* skipped = plainLabel(notes.join(QLatin1Char('\n')));
    skipped->setObjectName(QStringLiteral("notImported"));
    layout->addWidget(skipped);
  }
  // Each unknown zone gets its own warning, since the times read as UTC may differ from what the
  // student expects.
  for (const std::string& zone : timetable.unknownZones) {
    QLabel* warning = plainLabel(scope.i18n("The time zone “%1” is unknown; its times were read as UTC.")
                                     .arg(QString::fromStdString(zone)));
    warning->setObjectName(QStringLiteral("zoneWarning"));
    layout->addWidget(warning);
  }
  layout->addWidget(ui::cancelOkButtons(scope, *this));
}

// Reads the check boxes as they are now, so it has to be called while the dialog exists.
TimetableChoice TimetableImportDialog::choice() const {
  return {checkedRows(*classes_), checkedRows(*exams_)};
}

std::optional<TimetableChoice> showTimetableImportDialog(AppScope& scope, QWidget* parent,
                                                         const Timetable& timetable,
                                                         const TimetablePlan& plan,
                                                         const CourseNamer& courseName) {
  // An empty inner optional is a queued cancel. Otherwise the answer is a list of two lists, class
  // rows and then exam rows; if the second is absent, no exams are chosen.
  if (const auto queued = ui::takeQueuedDialogAnswer(scope.i18n("Import classes"))) {
    if (!*queued) return std::nullopt;
    const QVariantList parts = (*queued)->toList();
    return TimetableChoice{rowsOf(parts.value(0)), rowsOf(parts.value(1))};
  }
  // The dialog can be destroyed along with its parent while exec() runs; the QPointer shows this,
  // and the result is then the same as a cancel.
  QPointer<TimetableImportDialog> dialog =
      new TimetableImportDialog(scope, timetable, plan, courseName, parent);
  const bool confirmed = dialog->exec() == QDialog::Accepted;
  if (!dialog) return std::nullopt;
  // Copied before the delete, because the lists it is read from go with the dialog.
  const TimetableChoice choice = dialog->choice();
  delete dialog;
  if (!confirmed) return std::nullopt;
  return choice;
}

}  // namespace orvane::screens
