/*
 * Shows one study session as a card and lets the user skip it or mark it done. The card keeps its
 * own copy of the session, and refresh() rebuilds what is shown from that copy, the course and
 * topics in the app state, and the current theme. It runs at construction, from setSession and on
 * a theme change. The buttons only call the session actions and leave the copy alone, so a new
 * status appears once setSession delivers it.
 */
#include "ui/cards/session_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/cards/card_parts.h"
#include "ui/cards/format_minute.h"
#include "ui/cards/pill_tag.h"
#include "ui/cards/session_actions.h"
#include "ui/course_colors.h"
#include "ui/elided_label.h"
#include "ui/embedded_assets.h"
#include "ui/look_style.h"

namespace orvane::ui {

SessionCard::SessionCard(AppScope& scope, const StudySession& session, bool showDate, QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      session_(session),
      showDate_(showDate),
      content_(new QWidget(this)),
      bar_(new QFrame),
      course_(new ElidedLabel),
      pin_(new QLabel),
      tag_(new PillTag),
      clock_(new QLabel),
      details_(new ElidedLabel),
      skip_(new QToolButton),
      done_(new QToolButton) {
  setObjectName(QStringLiteral("sessionCard"));
  skip_->setObjectName(QStringLiteral("skipSession"));
  done_->setObjectName(QStringLiteral("markSessionDone"));
  pin_->setObjectName(QStringLiteral("placedByHandPin"));
  // The parts must be built into the card before refresh() runs, since refresh() shows and hides
  // them, and a widget shown without a parent opens as a window of its own.
  buildEntryCard(*this, *content_, *bar_, *course_, *tag_, *clock_, *details_, {skip_, done_}, nullptr, pin_);
  // The lambda reads `session_` at the time of the click, so it acts on the session last given to
  // setSession.
  connect(skip_, &QToolButton::clicked, this, [this] { skipSession(scope_, this, session_); });
  connect(done_, &QToolButton::clicked, this, [this] { markSessionDone(scope_, this, session_); });
  connect(&scope_, &AppScope::themeChanged, this, &SessionCard::refresh);
  refresh();
}

void SessionCard::setSession(const StudySession& session) {
  session_ = session;
  refresh();
}

QString SessionCard::detailLine() const {
  return details_->text();
}

void SessionCard::refresh() {
  const std::optional<Course> course = scope_.state().courseById(session_.courseId);
  content_->setVisible(course.has_value());
  setLookProperty(*this, "empty", !course);
  // Everything below needs the course. The accessible name is cleared as well, so that a screen
  // reader does not announce a card that looks empty.
  if (!course) {
    setAccessibleName({});
    return;
  }
  const Theme& theme = scope_.theme();
  const QColor color = courseColor(course->colorIndex);
  styleEntryBar(*bar_, *course_, *clock_, *details_, theme, color, QString::fromStdString(course->name));

  // The order is date, time range, review mark, topic. The same list is used twice: in upper case
  // with bullets for the eye, and in its original case with commas for the accessible name.
  QStringList parts;
  if (showDate_)
    parts << QString::fromStdString(scope_.formatting().date(LocalDateTime(session_.date), "MMMd"));
  parts << formatMinuteRange(scope_, session_.startMinute, session_.durationMinutes);
  if (session_.type == SessionType::review) parts << scope_.i18n("REVIEW");
  const auto& topics = *scope_.state().topics();
  // A session without a topic, or with an id that is no longer in the list, matches nothing and
  // simply adds no part.
  const auto topic = std::find_if(topics.begin(), topics.end(), [this](const Topic& t) {
    return session_.topicId && t.id == *session_.topicId;
  });
  if (topic != topics.end()) parts << QString::fromStdString(topic->name);
  details_->setText(parts.join(QStringLiteral(" • ")).toUpper());

  switch (session_.status) {
    case SessionStatus::done:
      tag_->setTag(scope_.i18n("Done"), theme.scheme.primary, theme.text.labelSmall.font);
      break;
    case SessionStatus::skipped:
      tag_->setTag(scope_.i18n("Skipped"), theme.scheme.outline, theme.text.labelSmall.font);
      break;
    case SessionStatus::planned:
      // An empty text hides the tag, so the default colour and font are not used.
      tag_->setTag({}, {}, {});
      break;
  }
  const bool planned = session_.status == SessionStatus::planned;
  styleIconButton(*skip_, QStringLiteral("close"), false, theme.scheme.onSurfaceVariant, scope_.i18n("Skip"));
  styleIconButton(*done_, QStringLiteral("check_circle"), true, theme.accents.accent,
                  scope_.i18n("Mark done"));
  skip_->setVisible(planned);
  done_->setVisible(planned);
  // The empty string matters when a card is reused: it wipes the tooltip and descriptions left by
  // an earlier session that was placed by hand.
  const QString placed = session_.placedByHand ? scope_.i18n("Placed by you") : QString();
  pin_->setVisible(session_.placedByHand);
  pin_->setPixmap(
      materialIcon(QStringLiteral("push_pin"), true, theme.scheme.onSurfaceVariant, 16).pixmap(16));
  pin_->setToolTip(placed);
  pin_->setAccessibleName(placed);
  setAccessibleDescription(placed);
  QStringList spoken{course_->text(), parts.join(QStringLiteral(", "))};
  if (tag_->isVisible()) spoken << tag_->text();
  setAccessibleName(spoken.join(QStringLiteral(", ")));
}

}  // namespace orvane::ui
