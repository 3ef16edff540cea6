/*
 * Puts the meeting's card and, when the link holds more than white space, a join button into a
 * bottom sheet, then presents it.
 */
#include "ui/cards/class_meeting_sheet.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app_scope.h"
#include "ui/bottom_sheet.h"
#include "ui/cards/class_links.h"
#include "ui/cards/class_meeting_card.h"
#include "ui/embedded_assets.h"

namespace orvane::ui {

BottomSheet* showClassMeetingSheet(AppScope& scope, QWidget* context, const ClassMeeting& meeting) {
  BottomSheet* sheet = BottomSheet::create(scope, context);
  sheet->content()->addWidget(new ClassMeetingCard(scope, meeting, true));
  const QString link = QString::fromStdString(meeting.link);
  if (!link.trimmed().isEmpty()) {
    const Theme& theme = scope.theme();
    auto* join = new QPushButton(materialIcon(QStringLiteral("videocam"), true, theme.scheme.onPrimary, 20),
                                 scope.i18n("Join class"));
    join->setObjectName(QStringLiteral("joinClassButton"));
    join->setAccessibleName(join->text());
    join->setProperty("variant", QStringLiteral("filled"));
    sheet->content()->addWidget(join);
    // The sheet goes first; the window it stood on tells the outcome.
    QWidget* window = context->window();
    // The lambda runs after this function has returned, so it holds its own copy of the link;
    // `scope` is held by reference and has to outlive the sheet. With `sheet` as receiver, the
    // connection ends when the sheet is destroyed.
    QObject::connect(join, &QPushButton::clicked, sheet, [&scope, sheet, window, link] {
      const QPointer<QWidget> teller(window);
      sheet->dismiss();
      openClassLink(scope, teller, link);
    });
  }
  sheet->present();
  return sheet;
}

}  // namespace orvane::ui
