/*
 * Shows the day's date and a column of tiles, one for each of today's sessions, or a short message
 * when there are none. refresh sets the card's own texts and colours on each call, then grows the
 * pool of tiles to the number of sessions and hands each session to the tile at the same index.
 * The pool does not shrink, so the number of tiles in use is kept apart from its size.
 */
#include "screens/dashboard/timeline_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "screens/dashboard/dashboard_card.h"
#include "screens/dashboard/dashboard_moment.h"
#include "screens/dashboard/timeline_tile.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens::dashboard {

TimelineCard::TimelineCard(AppScope& scope, QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      heading_(new QLabel),
      date_(new QLabel),
      empty_(new QLabel),
      list_(new QVBoxLayout) {
  styleCard(*this);
  setObjectName(QStringLiteral("timelineCard"));
  empty_->setObjectName(QStringLiteral("timelineEmpty"));
  empty_->setWordWrap(true);
  heading_->setWordWrap(true);
  auto* top = new QHBoxLayout;
  top->addWidget(heading_, 1);
  top->addWidget(date_);
  list_->setSpacing(0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
  layout->setSpacing(12);
  layout->addLayout(top);
  layout->addWidget(empty_);
  layout->addLayout(list_);
}

void TimelineCard::refresh(const DashboardMoment& moment, bool restyle) {
  const ui::Theme& theme = scope_.theme();
  heading_->setText(scope_.text("Timeline", "Agenda del día"));
  ui::styleText(*heading_, theme.text.titleLarge);
  date_->setText(QString::fromStdString(scope_.formatting().date(LocalDateTime(moment.today), "MMMd")));
  ui::styleText(*date_, theme.text.labelLarge, theme.scheme.onSurfaceVariant);
  empty_->setText(scope_.text(
      "Nothing planned today. Tap \"Generate Plan\" to build your schedule, or enjoy the rest day!",
      "Hoy no hay nada planificado. Pulsa «Generar plan» para organizar tu horario o disfruta del día "
      "libre."));
  ui::styleText(*empty_, theme.text.bodyMedium, theme.scheme.onSurfaceVariant);
  empty_->setVisible(moment.todaySessions.empty());

  const std::vector<StudySession>& sessions = moment.todaySessions;
  // Tiles are made only when the day has more sessions than the pool holds: with 3 tiles and 5
  // sessions, 2 are added. addWidget gives each its parent, which then owns it.
  while (tiles_.size() < sessions.size()) {
    tiles_.push_back(new TimelineTile(scope_));
    list_->addWidget(tiles_.back());
  }
  // The tile of a session whose course is gone is hidden, so the last visible tile ends the line.
  std::size_t lastShown = sessions.size();
  // The starting value is an index no tile has, so when no session has a course, no tile counts as
  // last. With three sessions of which only the third lacks its course, lastShown ends at 1.
  for (std::size_t i = 0; i < sessions.size(); ++i)
    if (scope_.state().courseById(sessions[i].courseId)) lastShown = i;
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    // Without an upNext no tile is highlighted.
    const bool current = moment.upNext && moment.upNext->id == sessions[i].id;
    tiles_[i]->setSession(sessions[i], current, i == lastShown, restyle);
  }
  for (std::size_t i = sessions.size(); i < tiles_.size(); ++i) tiles_[i]->hide();
  used_ = sessions.size();
}

std::vector<TimelineTile*> TimelineCard::tiles() const {
  return {tiles_.begin(), tiles_.begin() + static_cast<std::ptrdiff_t>(used_)};
}

}  // namespace orvane::screens::dashboard
