/*
 * Builds the bottom sheet for one study session and connects its controls to moving, resizing,
 * removing and taking back. The card comes first, then controls chosen by the session's status,
 * its by-hand flags and the callbacks given. The buttons dismiss the sheet before they open a
 * picker or a question or change the state. Their handlers work on a copy of the session made when
 * the sheet opened, while the length field and the change listener look the session up again by
 * id. That listener keeps the card current and closes the sheet once the session is gone or has
 * another status.
 */
#include "screens/calendar/session_sheet.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "i18n/localized_error.h"
#include "screens/calendar/calendar_rules.h"
#include "screens/calendar/length_choice.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/bottom_sheet.h"
#include "ui/cards/session_actions.h"
#include "ui/cards/session_card.h"
#include "ui/clock_time_picker.h"
#include "ui/confirm_dialog.h"
#include "ui/date_picker.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"

namespace orvane::screens {

namespace {

QDate toQDate(CalendarDay day) {
  // year_month_day splits the day count into calendar fields. Its month and day convert only to
  // unsigned, hence the second cast to the int that QDate takes.
  const std::chrono::year_month_day date{day};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

CalendarDay fromQDate(QDate date) {
  // The leading std::chrono::year makes the plain ints after it read as month, then day. The date
  // must be valid: an invalid QDate gives 0 for all three.
  return std::chrono::local_days{std::chrono::year{date.year()} / date.month() / date.day()};
}

QWidget* moveHint(AppScope& scope) {
  const ui::Theme& theme = scope.theme();
  auto* hint = new QWidget;
  auto* row = new QHBoxLayout(hint);
  row->setContentsMargins(0, 0, 0, 0);
  auto* icon = new QLabel;
  icon->setPixmap(
      ui::materialIcon(QStringLiteral("open_with"), false, theme.scheme.onSurfaceVariant, 18).pixmap(18));
  auto* text = new QLabel(scope.i18n("Hold a study block and drag it to move it"));
  text->setObjectName(QStringLiteral("sessionMoveHint"));
  text->setWordWrap(true);
  ui::styleText(*text, theme.text.bodySmall.font, theme.scheme.onSurfaceVariant);
  row->addStretch(1);
  row->addWidget(icon);
  row->addWidget(text);
  row->addStretch(1);
  return hint;
}

// Asks for a day, then a time; nothing happens when either is cancelled.
void askWhereTo(AppScope& scope, QWidget* window, const StudySession& session, const MoveSession& move) {
  // Each picker holds this function up until it is answered, and the window can be destroyed
  // meanwhile. The guarded pointer is null then, and the check after each picker stops before the
  // window or the callback is used.
  const QPointer<QWidget> asker(window);
  const std::optional<QDate> day = ui::showAppDatePicker(scope, window, toQDate(session.date));
  if (!day || !asker) return;
  const std::optional<std::int64_t> minute = ui::showClockTimePicker(scope, window, session.startMinute);
  if (!minute || !asker) return;
  move(session, fromQDate(*day), *minute);
}

// The button has no parent yet; adding it to the sheet's layout gives it an owner.
QPushButton* sheetAction(const QString& text, const char* name) {
  auto* button = new QPushButton(text);
  button->setObjectName(QString::fromLatin1(name));
  button->setAccessibleName(text);
  button->setProperty("variant", QStringLiteral("outlined"));
  return button;
}

// "Let the planner place it" for a session placed by hand, "Back to planned" for a done or skipped one.
void addTakeBackAction(AppScope& scope, ui::BottomSheet* sheet, QWidget* context,
                       const StudySession& session) {
  const bool planned = session.status == SessionStatus::planned;
  // A planned session that was not placed by hand has nothing to take back. A planned one placed
  // by hand gets the release button; any other status gets the reopen button, whether placed by
  // hand or not.
  if (planned && !session.placedByHand) return;
  QPushButton* button = planned ? sheetAction(scope.i18n("Let the planner place it"), "releaseSessionButton")
                                : sheetAction(scope.i18n("Back to planned"), "reopenSessionButton");
  sheet->content()->addWidget(button);
  QWidget* window = context->window();
  // The sheet is the context object, so the connection ends with it. The session is copied because
  // the caller's reference need not last until the click.
  QObject::connect(button, &QPushButton::clicked, sheet, [&scope, sheet, window, session, planned] {
    sheet->dismiss();
    if (planned)
      ui::releaseSession(scope, window, session);
    else
      ui::reopenSession(scope, window, session);
  });
}

// The session's length, given as soon as one is chosen; 15 minutes to what ends by midnight, so that no
// length it offers can be refused.
QWidget* lengthField(AppScope& scope, const StudySession& session, const ResizeSession& resize) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(scope.i18n("Length (minutes)"));
  const ui::Theme& theme = scope.theme();
  ui::styleText(*label, theme.text.labelLarge, theme, ui::TextRole::muted);
  auto* field = new LengthChoice;
  field->setObjectName(QStringLiteral("sessionLengthField"));
  field->setAccessibleName(label->text());
  label->setBuddy(field);
  field->setChoices(clampedLength(session.startMinute, 240), session.durationMinutes, scope.texts());
  layout->addWidget(label, 1);
  layout->addWidget(field);
  const std::int64_t id = session.id;
  // activated fires when the user picks an entry, not when setChoices selects one in code, so
  // filling the field stores nothing. The callback is copied, since it must outlive this call.
  QObject::connect(field, &QComboBox::activated, field, [&scope, field, id, resize] {
    // As the state holds it now: an earlier length from this field may have been stored since.
    const auto& sessions = *scope.state().sessions();
    const auto it =
        std::find_if(sessions.begin(), sessions.end(), [id](const StudySession& s) { return s.id == id; });
    // Picking the present length again also fires activated; the comparison keeps that from being
    // sent as a change. A session no longer in the state is left alone.
    if (it != sessions.end() && field->minutes() != it->durationMinutes) resize(*it, field->minutes());
  });
  return row;
}

// Asks first; a session the planner made is skipped instead, from its card.
void removeAddedSession(AppScope& scope, QWidget* window, const StudySession& session) {
  const QPointer<QWidget> asker(window);
  // A course that cannot be found only leaves the question without a name; the session can still
  // be removed.
  const auto course = scope.state().courseById(session.courseId);
  const bool confirmed =
      ui::confirmDestructive(scope, window, scope.i18n("Remove this session?"),
                             course ? QString::fromStdString(course->name) : QString(), scope.i18n("Remove"));
  if (!confirmed || !asker) return;
  try {
    scope.state().removeSession(session.id);
  } catch (const std::exception& error) {
    scope.services().showMessage(scope.i18n("Could not save: ") +
                                 QString::fromStdString(localizedError(error, scope.texts())));
    // Without this return a failed save would be followed by the report that the session was
    // removed.
    return;
  }
  scope.services().reportChange(scope.i18n("Session removed"));
}

}  // namespace

// The session reference is needed only during the call, because the handlers copy what they use.
// The scope is captured by reference and must outlive the sheet. An empty `move` or `resize`
// leaves its control out.
ui::BottomSheet* showSessionSheet(AppScope& scope, QWidget* context, const StudySession& session,
                                  MoveSession move, ResizeSession resize) {
  ui::BottomSheet* sheet = ui::BottomSheet::create(scope, context);
  auto* card = new ui::SessionCard(scope, session, true);
  sheet->content()->addWidget(card);
  // Moving, resizing and removing are offered for planned sessions alone. The take-back button is
  // added outside this block because done and skipped sessions need it too.
  if (session.status == SessionStatus::planned) {
    sheet->content()->addWidget(moveHint(scope));
    if (move) {
      QPushButton* moveButton = sheetAction(scope.i18n("Move…"), "moveSessionButton");
      sheet->content()->addWidget(moveButton);
      // The pickers open over the window rather than the sheet, which is already dismissed by
      // then.
      QWidget* window = context->window();
      QObject::connect(moveButton, &QPushButton::clicked, sheet, [&scope, sheet, window, session, move] {
        sheet->dismiss();
        askWhereTo(scope, window, session, move);
      });
    }
    if (resize) sheet->content()->addWidget(lengthField(scope, session, resize));
    if (session.addedByHand) {
      auto* removeButton = new QPushButton(scope.i18n("Remove session"));
      removeButton->setObjectName(QStringLiteral("removeSessionButton"));
      removeButton->setAccessibleName(removeButton->text());
      removeButton->setProperty("variant", QStringLiteral("text"));
      removeButton->setIcon(
          ui::materialIcon(QStringLiteral("delete_outline"), false, scope.theme().scheme.error, 18));
      sheet->content()->addWidget(removeButton);
      QWidget* window = context->window();
      QObject::connect(removeButton, &QPushButton::clicked, sheet, [&scope, sheet, window, session] {
        sheet->dismiss();
        removeAddedSession(scope, window, session);
      });
    }
  }
  addTakeBackAction(scope, sheet, context, session);
  // Done, skipped or planned again from elsewhere: the sheet's actions no longer fit, so it goes.
  const std::int64_t id = session.id;
  // The status the controls were built for; the listener below compares with it.
  const SessionStatus opened = session.status;
  QObject::connect(&scope, &AppScope::changed, sheet, [&scope, sheet, card, id, opened] {
    // The buttons dismiss the sheet before they change the state, so this signal can arrive when
    // it is already hidden. There is nothing left to refresh or dismiss then.
    if (!sheet->isVisible()) return;
    const auto& sessions = *scope.state().sessions();
    const auto it =
        std::find_if(sessions.begin(), sessions.end(), [id](const StudySession& s) { return s.id == id; });
    if (it == sessions.end() || it->status != opened) {
      sheet->dismiss();
      return;
    }
    // The status is unchanged, so the controls still fit and the card alone takes the new values.
    card->setSession(*it);
  });
  sheet->present();
  return sheet;
}

}  // namespace orvane::screens
