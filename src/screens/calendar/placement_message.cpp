/*
 * Words the outcome of placing a session: the given message, followed by a sentence for each kind
 * of conflict. placementNoticeFor finds the conflicts from the app state, and the code here only
 * turns them into localized text.
 */
#include "screens/calendar/placement_message.h"

#include <QStringList>

#include "state/app_state.h"
#include "state/placement_notice.h"
#include "ui/app_scope.h"
#include "ui/cards/format_minute.h"

namespace orvane::screens {

namespace {

// "Linear Algebra · Lecture 09:00–10:30"
QString entryText(const AppScope& scope, const DayEntry& entry) {
  const std::int64_t courseId = entry.meeting() ? entry.meeting()->courseId : entry.session()->courseId;
  // A course that is not found leaves its name empty; the label and the times are still shown.
  const auto course = scope.state().courseById(courseId);
  const QString what = entry.meeting() ? QString::fromStdString(entry.meeting()->label)
                       : entry.session()->type == SessionType::review ? scope.i18n("Review")
                                                                      : scope.i18n("Study");
  // All four values go into one arg() call, which replaces them in a single pass, so a "%2" inside
  // a course name stays plain text.
  return QStringLiteral("%1 · %2 %3–%4")
      .arg(course ? QString::fromStdString(course->name) : QString(), what,
           ui::formatMinute(scope, entry.startMinute()), ui::formatMinute(scope, entry.endMinute()));
}

// A sentence's end, unless its last word (a Spanish "p. m.") brings one.
QString sentence(const QString& text) {
  return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

}  // namespace

// Without notices `done` comes back unchanged. Otherwise "Session moved" on a day without study
// time becomes "Session moved. This day has no study time set."
QString withPlacementNotice(const AppScope& scope, const QString& done, const StudySession& session) {
  const PlacementNotice notice = placementNoticeFor(scope.state(), session);
  QStringList notices;
  if (notice.noStudyTime) notices << scope.i18n("This day has no study time set.");
  if (!notice.overlapping.empty()) {
    QStringList entries;
    for (const DayEntry& entry : notice.overlapping) entries << entryText(scope, entry);
    notices << sentence(scope.i18n("Overlaps %1").arg(entries.join(QStringLiteral(", "))));
  }
  // What was done reads as a sentence of its own once a notice follows it.
  return notices.empty() ? done : sentence(done) + QLatin1Char(' ') + notices.join(QLatin1Char(' '));
}

}  // namespace orvane::screens
