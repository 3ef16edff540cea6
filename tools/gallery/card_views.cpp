// The session and class cards, the recall dialog and the class meeting sheet.

#include <QVBoxLayout>

#include "app/app_root.h"
#include "gallery_shot.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/bottom_sheet.h"
#include "ui/cards/class_meeting_card.h"
#include "ui/cards/class_meeting_sheet.h"
#include "ui/cards/recall_dialog.h"
#include "ui/cards/session_card.h"

namespace orvane::gallery {

namespace {

// A planned, a done and a skipped session, a review with its topic, and a class with a link.
void renderCards(const GalleryShot& shot) {
  // Pictures one card per kind of session, then the first class, in a column that the local widget
  // owns along with the cards.
  const AppState& state = shot.scope.state();
  QWidget cards;
  cards.setAutoFillBackground(true);
  auto* column = new QVBoxLayout(&cards);
  column->setContentsMargins(16, 16, 16, 16);
  bool planned = false, done = false, skipped = false, review = false;
  // Only the first session of each kind gets a card, so the picture holds at most four of them
  // however long the plan is.
  for (const StudySession& session : *state.sessions()) {
    // The type is tested before the status, so a review that is already done still counts as the
    // review. Whatever is neither a review, done nor skipped falls to planned. The reference lets
    // the two lines below read and set the chosen flag.
    bool& shown = session.type == SessionType::review        ? review
                  : session.status == SessionStatus::done    ? done
                  : session.status == SessionStatus::skipped ? skipped
                                                             : planned;
    if (shown) continue;
    shown = true;
    column->addWidget(new ui::SessionCard(shot.scope, session, session.type == SessionType::review));
  }
  if (!state.classMeetings()->empty())
    column->addWidget(new ui::ClassMeetingCard(shot.scope, state.classMeetings()->front(), false));
  // The width is fixed and the height follows the cards, so it can be asked for only once they are
  // all in the layout.
  cards.resize(460, cards.sizeHint().height());
  shot.save(cards, shot.fileName(QStringLiteral("cards")));
}

}  // namespace

void renderCardViews(const GalleryShot& shot) {
  renderCards(shot);
  ui::RecallDialog recall(shot.scope);
  recall.resize(recall.sizeHint());
  shot.save(recall, shot.fileName(QStringLiteral("recall-dialog")));

  const auto& meetings = *shot.scope.state().classMeetings();
  const auto withLink =
      std::find_if(meetings.begin(), meetings.end(), [](const ClassMeeting& m) { return !m.link.empty(); });
  // Without a linked class there is no sheet to show, and the view ends here with the earlier
  // pictures kept.
  if (withLink == meetings.end()) return;
  for (const WindowSize& size : kWindowSizes) {
    shot.resize(size);
    ui::BottomSheet* sheet = ui::showClassMeetingSheet(shot.scope, &shot.window, *withLink);
    shot.save(shot.window, shot.fileName(QStringLiteral("class-meeting-sheet"), size.name));
    // The sheet lies over the shared window, so it is dismissed before the next size opens its
    // own.
    sheet->dismiss();
  }
}

}  // namespace orvane::gallery
