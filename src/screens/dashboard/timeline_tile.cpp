/*
 * Draws one session as a painted status marker, three labels and two small action buttons.
 * setSession() resolves the course and topic names and compares the result with what was last
 * drawn. It returns early when nothing differs; otherwise it restyles every part from the theme.
 * The buttons are connected once and act on the stored session, so a tile can be given another
 * session without new connections.
 */
#include "screens/dashboard/timeline_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "screens/dashboard/dashboard_card.h"
#include "screens/dashboard/dashboard_moment.h"
#include "screens/dashboard/dashboard_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/cards/format_minute.h"
#include "ui/cards/session_actions.h"
#include "ui/colors.h"
#include "ui/label_style.h"
#include "ui/look_style.h"

namespace orvane::screens::dashboard {

// The status marker at the top of the tile and the line that joins it to the next tile.
class TimelineMarker : public QWidget {
 public:
  enum class Kind { done, skipped, current, upcoming };

  // Fixed in width but growing in height, so the connector can run down beside all of the tile's
  // content.
  TimelineMarker() {
    setFixedWidth(kSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  }
  // `card` is the colour under the marker: the check of a done session is cut out in it.
  void setMarker(Kind kind, bool connector, const QColor& color, const QColor& line, const QColor& card) {
    kind_ = kind;
    connector_ = connector;
    color_ = color;
    line_ = line;
    card_ = card;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // With a size of 22 the circle spans 2 to 20 and its centre is at 11, 11.
    const QRectF circle(2, 2, kSize - 4, kSize - 4);
    const QPointF centre = circle.center();
    if (connector_) {
      painter.setPen(QPen(line_, 2));
      // Starts at 24, just below the circle, and ends at the bottom of this widget.
      painter.drawLine(QPointF(centre.x(), kSize + 2), QPointF(centre.x(), height()));
    }
    switch (kind_) {
      case Kind::done:
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        painter.drawEllipse(circle);
        painter.setPen(QPen(card_, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // From the centre at 11, 11 the check runs through 6.5, 11 and 9.5, 14.5 to 15.5, 7.5.
        painter.drawPolyline(
            QPolygonF{centre + QPointF(-4.5, 0), centre + QPointF(-1.5, 3.5), centre + QPointF(4.5, -3.5)});
        break;
      case Kind::skipped:
        painter.setPen(QPen(color_, 2, Qt::SolidLine, Qt::RoundCap));
        // The stroke is 2 wide, so the outline is drawn 1 further in. Its outer edge then lies at
        // 2 and 20, the same as the filled disc of a done session.
        painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
        painter.drawLine(centre + QPointF(-3.5, -3.5), centre + QPointF(3.5, 3.5));
        painter.drawLine(centre + QPointF(3.5, -3.5), centre + QPointF(-3.5, 3.5));
        break;
      case Kind::current:
        painter.setPen(QPen(color_, 2));
        painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
        painter.setPen(Qt::NoPen);
        // The brush is set only after the ring is drawn, or the ring would be filled too.
        painter.setBrush(color_);
        painter.drawEllipse(centre, 5, 5);
        break;
      case Kind::upcoming:
        painter.setPen(QPen(color_, 2));
        painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
        break;
    }
  }

 private:
  static constexpr int kSize = 22;
  Kind kind_ = Kind::upcoming;
  bool connector_ = false;
  QColor color_, line_, card_;
};

namespace {

// `tone` names the colour the style draws it in ("accent", "muted", "current"), as `color` is for the icon.
void styleTinyAction(QToolButton& button, const QString& icon, const QString& label, const QColor& color,
                     const QString& tone, const ui::Theme& theme) {
  // The label is also the accessible name. It is the same in every tile, so setSession() adds a
  // description that tells the sessions apart.
  button.setText(label);
  button.setAccessibleName(label);
  setMaterialIcon(button, icon, false, color, 16);
  ui::setLookProperty(button, "tone", tone);
  ui::styleText(button, theme.text.labelMedium.font, color);
}

// The caller has to place the button in a layout, which gives it a parent; text, icon and colours
// come later from styleTinyAction().
QToolButton* makeTinyAction(const char* name) {
  auto* button = new QToolButton;
  button->setObjectName(QLatin1String(name));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

}  // namespace

TimelineTile::TimelineTile(AppScope& scope, QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      marker_(new TimelineMarker),
      time_(new QLabel),
      course_(new QLabel),
      detail_(new QLabel),
      actions_(new QWidget),
      done_(makeTinyAction("timelineDone")),
      skip_(makeTinyAction("timelineSkip")) {
  setObjectName(QStringLiteral("timelineTile"));
  course_->setWordWrap(true);
  detail_->setWordWrap(true);
  // Both buttons sit in a widget of their own, so one setVisible() shows or hides them together.
  auto* actions = new QHBoxLayout(actions_);
  actions->setContentsMargins(0, 2, 0, 0);
  actions->setSpacing(4);
  actions->addWidget(done_);
  actions->addWidget(skip_);
  actions->addStretch(1);
  auto* content = new QVBoxLayout;
  content->setSpacing(2);
  content->addWidget(time_);
  content->addWidget(course_);
  content->addWidget(detail_);
  content->addWidget(actions_);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 8, 10, 8);
  row->setSpacing(12);
  row->addWidget(marker_);
  row->addLayout(content, 1);
  // Reads `session_` at the time of the click, so the button acts on the session set last, not on
  // the one present when it was connected.
  connect(done_, &QToolButton::clicked, this, [this] { ui::markSessionDone(scope_, this, session_); });
  connect(skip_, &QToolButton::clicked, this, [this] { ui::skipSession(scope_, this, session_); });
}

// The resolved names are compared too, so renaming a course or topic redraws the tile although the
// session itself is the same. A session field that the tile newly shows has to be added here, or
// its changes will not appear.
bool TimelineTile::Shown::operator==(const Shown& other) const {
  const StudySession& a = session;
  const StudySession& b = other.session;
  return a.id == b.id && a.courseId == b.courseId && a.topicId == b.topicId &&
         a.startMinute == b.startMinute && a.durationMinutes == b.durationMinutes && a.type == b.type &&
         a.status == b.status && current == other.current && last == other.last && course == other.course &&
         topic == other.topic;
}

void TimelineTile::setSession(const StudySession& session, bool current, bool last, bool restyle) {
  // Set before the early return below, so the buttons and accessors hold the newest session even
  // when nothing is redrawn.
  session_ = session;
  current_ = current;
  const std::optional<std::string> course = courseNameOf(scope_.state(), session.courseId);
  const std::optional<std::string> topic = topicNameOf(scope_.state(), session);
  Shown next{session, current, last, course, topic};
  // On the first call `shown_` is empty and never equals `next`, so the tile is drawn.
  if (!restyle && shown_ == next) return;
  shown_ = std::move(next);
  setVisible(course.has_value());
  // The labels keep their old texts here. When the course is found again, `next` differs from
  // `shown_` and everything is drawn afresh.
  if (!course) return;
  const ui::Theme& theme = scope_.theme();
  const ui::ColorScheme& scheme = theme.scheme;
  const Catalogue& language = scope_.texts();
  const bool done = session.status == SessionStatus::done;
  const bool skipped = session.status == SessionStatus::skipped;
  // Covers upcoming and skipped sessions alike, unless they are current. Their time and detail get
  // an opacity of 0.5 and the course 0.7.
  const bool dimmed = !done && !current;
  const QColor text = current ? scheme.onSecondaryContainer : scheme.onSurface;
  const QColor muted = current ? scheme.onSecondaryContainer : scheme.onSurfaceVariant;

  using Kind = TimelineMarker::Kind;
  // The status goes before `current`: a session that is both done and current gets the check, not
  // the ring with a dot.
  const Kind kind = done ? Kind::done : skipped ? Kind::skipped : current ? Kind::current : Kind::upcoming;
  const QColor markerColor = done      ? theme.accents.accent
                             : current ? scheme.secondary
                                       : scheme.onSurfaceVariant;
  marker_->setMarker(kind, !last, markerColor, scheme.outlineVariant, scheme.surfaceContainer);

  time_->setText(ui::formatMinuteRange(scope_, session.startMinute, session.durationMinutes));
  ui::styleText(*time_, theme.text.labelMedium, ui::withOpacity(muted, dimmed ? 0.5 : 1.0));
  course_->setText(QString::fromStdString(*course));
  // A copy, so the strike-out does not reach the theme's font. Setting it to false as well clears
  // the line when the tile moves on from a skipped session.
  QFont courseFont = theme.text.titleSmall.font;
  courseFont.setStrikeOut(skipped);
  ui::styleText(*course_, courseFont, ui::withOpacity(text, dimmed ? 0.7 : 1.0));
  detail_->setText(QString::fromStdString(timelineDetail(session, topic, language)));
  ui::styleText(*detail_, theme.text.bodySmall, ui::withOpacity(muted, dimmed ? 0.5 : 1.0));

  ui::setLookProperty(*this, "current", current);
  // Once a session is done or skipped, both actions disappear.
  actions_->setVisible(session.status == SessionStatus::planned);
  styleTinyAction(*done_, QStringLiteral("check"), scope_.i18n("Done"), theme.accents.accent,
                  QStringLiteral("accent"), theme);
  styleTinyAction(*skip_, QStringLiteral("close"), scope_.i18n("Skip"), muted,
                  current ? QStringLiteral("current") : QStringLiteral("muted"), theme);
  // Has to follow the setText() calls above, since it reads the time and the course back from the
  // labels.
  const QString described = time_->text() + QStringLiteral(", ") + course_->text();
  // The tile reads as one entry of the day: when, what, and how it stands.
  QStringList spoken{described, detail_->text()};
  if (done) spoken << scope_.i18n("Done");
  if (skipped) spoken << scope_.i18n("Skipped");
  // "Now" is left out once a status has been spoken, in line with the marker, where the status
  // also wins.
  if (current && !done && !skipped) spoken << scope_.i18n("Now");
  setAccessibleName(spoken.join(QStringLiteral(", ")));
  done_->setAccessibleDescription(described);
  skip_->setAccessibleDescription(described);
}

// The text last drawn: for a tile hidden because its course is gone, that is still the earlier
// course.
QString TimelineTile::courseText() const {
  return course_->text();
}

QString TimelineTile::detailText() const {
  return detail_->text();
}

QString TimelineTile::timeText() const {
  return time_->text();
}

}  // namespace orvane::screens::dashboard
