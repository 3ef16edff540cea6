/*
 * Shows today's studied minutes as a ring and, below it, a sentence on the sessions still planned.
 * The constructor fixes the layout and leaves the texts empty; refresh() fills them from the
 * moment it is given, so it has to run before the card says anything. The ring counts minutes
 * while the sentence counts sessions, and both come from the same moment.
 */
#include "screens/dashboard/daily_progress_card.h"

#include <QLabel>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <algorithm>

#include "screens/dashboard/dashboard_card.h"
#include "screens/dashboard/dashboard_moment.h"
#include "screens/dashboard/dashboard_rules.h"
#include "ui/app_scope.h"
#include "ui/goal_ring.h"
#include "ui/label_style.h"

namespace orvane::screens::dashboard {

namespace {
constexpr int kRingSize = 150;
}

DailyProgressCard::DailyProgressCard(AppScope& scope, QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      caption_(new QLabel),
      ring_(new ui::GoalRing(scope, kRingSize)),
      line_(new QLabel) {
  styleCard(*this);
  setObjectName(QStringLiteral("dailyProgressCard"));
  ring_->setObjectName(QStringLiteral("dailyGoalRing"));
  line_->setObjectName(QStringLiteral("dailyProgressLine"));
  // The sentence carries bold markup from withBoldPart(), so the label must read it as rich text.
  line_->setTextFormat(Qt::RichText);
  line_->setAlignment(Qt::AlignCenter);
  line_->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  // Narrow sides: at the narrowest side-by-side width the ring just fits.
  layout->setContentsMargins(16, kCardPadding, 16, kCardPadding);
  layout->setSpacing(12);
  layout->addWidget(caption_);
  // The stretches above the ring and below the sentence keep the two centred when a taller
  // neighbour in the row stretches the card.
  layout->addStretch(1);
  layout->addWidget(ring_, 0, Qt::AlignHCenter);
  layout->addWidget(line_);
  layout->addStretch(1);
}

void DailyProgressCard::refresh(const DashboardMoment& moment) {
  const ui::Theme& theme = scope_.theme();
  // Texts and colours are set again at each refresh, which is how a change of language or theme
  // reaches this card.
  caption_->setText(scope_.i18n("DAILY PROGRESS"));
  styleCaption(*caption_, theme, theme.accents.accent);
  const MinuteTotals& today = moment.todayProgress;
  ring_->setProgress(today.doneMinutes, today.totalMinutes);
  ring_->setAccessibleDescription(
      scope_.i18n("%1 of %2 minutes studied today").arg(today.doneMinutes).arg(today.totalMinutes));
  // Sessions with any status other than planned are left out, even if they belong to today.
  const auto plannedLeft =
      std::count_if(moment.todaySessions.begin(), moment.todaySessions.end(),
                    [](const StudySession& s) { return s.status == SessionStatus::planned; });
  // The day's total minutes separate a finished day from one with nothing planned once no session
  // is left.
  const ProgressLine progress = dailyProgressLine(plannedLeft, today.totalMinutes, scope_.texts());
  line_->setText(withBoldPart(QString::fromStdString(progress.sentence), QStringLiteral("{count}"),
                              QString::fromStdString(progress.count)));
  ui::styleText(*line_, theme.text.bodyMedium, theme.scheme.onSurfaceVariant);
}

// The label holds HTML, so the markup and entities are taken out to give the words as a reader
// sees them.
QString DailyProgressCard::line() const {
  return QTextDocumentFragment::fromHtml(line_->text()).toPlainText();
}

}  // namespace orvane::screens::dashboard
