/*
 * Shows one class meeting as a card whose widgets are made once and refilled by refresh(). The
 * constructor, setMeeting() and a theme change all lead there, and it looks the course up in the
 * state each time. A meeting whose course is not found leaves an empty box.
 */
#include "ui/cards/class_meeting_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/cards/card_parts.h"
#include "ui/cards/class_links.h"
#include "ui/cards/format_minute.h"
#include "ui/cards/pill_tag.h"
#include "ui/colors.h"
#include "ui/course_colors.h"
#include "ui/elided_label.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"
#include "ui/look_style.h"

namespace orvane::ui {

ClassMeetingCard::ClassMeetingCard(AppScope& scope, const ClassMeeting& meeting, bool showWeekday,
                                   QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      meeting_(meeting),
      showWeekday_(showWeekday),
      content_(new QWidget(this)),
      bar_(new QFrame),
      course_(new ElidedLabel),
      tag_(new PillTag),
      clock_(new QLabel),
      details_(new ElidedLabel),
      where_(new QWidget),
      whereIcon_(new QLabel),
      whereText_(new ElidedLabel),
      join_(new QToolButton) {
  setObjectName(QStringLiteral("classMeetingCard"));
  join_->setObjectName(QStringLiteral("joinClass"));
  auto* whereRow = new QHBoxLayout(where_);
  whereRow->setContentsMargins(0, 0, 0, 0);
  whereRow->setSpacing(6);
  whereRow->addWidget(whereIcon_);
  whereRow->addWidget(whereText_, 1);
  // Most parts are made without a parent; the layouts built here make them children within the
  // card, which then deletes them.
  buildEntryCard(*this, *content_, *bar_, *course_, *tag_, *clock_, *details_, {join_}, where_);
  // The link is read at the click, so the button follows setMeeting() without a new connection.
  connect(join_, &QToolButton::clicked, this,
          [this] { openClassLink(scope_, this, QString::fromStdString(meeting_.link)); });
  connect(&scope_, &AppScope::themeChanged, this, &ClassMeetingCard::refresh);
  refresh();
}

void ClassMeetingCard::setMeeting(const ClassMeeting& meeting) {
  meeting_ = meeting;
  refresh();
}

QString ClassMeetingCard::detailLine() const {
  return details_->text();
}

QString ClassMeetingCard::whereLine() const {
  // isHidden() tells whether the row itself was hidden, so the answer holds even before the card
  // is on screen. The label keeps its text while hidden, hence the check.
  return where_->isHidden() ? QString() : whereText_->text();
}

void ClassMeetingCard::refresh() {
  const std::optional<Course> course = scope_.state().courseById(meeting_.courseId);
  content_->setVisible(course.has_value());
  setLookProperty(*this, "empty", !course);
  if (!course) {
    // Cleared so that a screen reader does not read out the former course for an empty box.
    setAccessibleName({});
    return;
  }
  const Theme& theme = scope_.theme();
  const QColor color = courseColor(course->colorIndex);
  setLookProperty(*this, "course", courseColorSlot(course->colorIndex));
  styleEntryBar(*bar_, *course_, *clock_, *details_, theme, color, QString::fromStdString(course->name));
  tag_->setTag(scope_.i18n("CLASS"), color, theme.text.labelSmall.font);

  QStringList parts;
  // The formatter takes a date, so a reference day falling on that weekday is passed; EEEE writes
  // the weekday's full name.
  if (showWeekday_)
    parts << QString::fromStdString(scope_.formatting().date(
        LocalDateTime(referenceDayForWeekday(static_cast<int>(meeting_.weekday))), "EEEE"));
  parts << formatMinuteRange(scope_, meeting_.startMinute, meeting_.durationMinutes);
  parts << QString::fromStdString(meeting_.label);
  details_->setText(parts.join(QStringLiteral(" • ")).toUpper());

  const QString link = QString::fromStdString(meeting_.link);
  const QString location = QString::fromStdString(meeting_.location);
  // Text of blanks only counts as none. A link wins over a place: with both, the row shows the
  // link and the join button; with a place alone, the place and no button; with neither, the row
  // is hidden.
  const bool hasLink = !link.trimmed().isEmpty();
  const bool hasPlace = !location.trimmed().isEmpty();
  where_->setVisible(hasLink || hasPlace);
  const QColor muted = theme.scheme.onSurfaceVariant;
  whereIcon_->setPixmap(
      materialIcon(hasLink ? QStringLiteral("videocam") : QStringLiteral("place"), false, muted, 14)
          .pixmap(14));
  whereText_->setText(hasLink ? link : location);
  styleText(*whereText_, theme.text.bodySmall.font, muted);
  styleIconButton(*join_, QStringLiteral("open_in_new"), false, theme.accents.accent,
                  scope_.i18n("Join class"));
  join_->setVisible(hasLink);
  // Joins parts again instead of reading the details label, whose text is in capitals with bullets
  // between.
  QStringList spoken{course_->text(), tag_->text(), parts.join(QStringLiteral(", "))};
  if (hasLink || hasPlace) spoken << whereText_->text();
  setAccessibleName(spoken.join(QStringLiteral(", ")));
}

}  // namespace orvane::ui
