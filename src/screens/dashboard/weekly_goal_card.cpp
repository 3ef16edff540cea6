/*
 * Shows the week's done and total study minutes as one short figure beside an icon and a title.
 * refresh() fetches the totals once and uses them twice: for the visible text, and for a longer
 * wording meant for screen readers. All texts and colours are set there, so the card is blank
 * until it first runs.
 */
#include "screens/dashboard/weekly_goal_card.h"

#include <QHBoxLayout>
#include <QLabel>

#include "screens/dashboard/dashboard_card.h"
#include "screens/dashboard/dashboard_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens::dashboard {

WeeklyGoalCard::WeeklyGoalCard(AppScope& scope, QWidget* parent)
    : QFrame(parent), scope_(scope), icon_(new QLabel), title_(new QLabel), figure_(new QLabel) {
  styleCard(*this);
  setObjectName(QStringLiteral("weeklyGoalCard"));
  figure_->setObjectName(QStringLiteral("weeklyGoalFigure"));
  title_->setWordWrap(true);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(kCardPadding, 16, kCardPadding, 16);
  row->setSpacing(10);
  row->addWidget(icon_);
  // The title takes the spare width, which pushes the figure to the right edge.
  row->addWidget(title_, 1);
  row->addWidget(figure_);
}

void WeeklyGoalCard::refresh() {
  const ui::Theme& theme = scope_.theme();
  const MinuteTotals week = scope_.state().weekProgress();
  setMaterialPixmap(*icon_, QStringLiteral("menu_book"), false, theme.accents.accent, 22);
  title_->setText(scope_.i18n("Weekly Goal"));
  ui::styleText(*title_, theme.text.titleMedium);
  figure_->setText(
      QString::fromStdString(weeklyGoalText(week.doneMinutes, week.totalMinutes, scope_.formatting())));
  ui::styleText(*figure_, theme.text.titleMedium, theme.accents.accent);
  // Read as a sentence, not as "12/23h".
  const LocalizedFormatting& numbers = scope_.formatting();
  // 720 done minutes of 1380 become 12 and 23 hours. Dividing by 60.0 keeps fractions, so 90
  // minutes go to the formatter as 1.5, not 1. Numbered placeholders let a translation put the
  // total before the done hours.
  setAccessibleName(QStringLiteral("%1, %2").arg(
      title_->text(),
      scope_.i18n("%1 of %2 hours")
          .arg(QString::fromStdString(numbers.number(static_cast<double>(week.doneMinutes) / 60.0)),
               QString::fromStdString(numbers.number(static_cast<double>(week.totalMinutes) / 60.0)))));
  // The figure gets the same sentence, for a reader that lands on the label instead of the card.
  figure_->setAccessibleName(accessibleName());
}

QString WeeklyGoalCard::figure() const {
  return figure_->text();
}

}  // namespace orvane::screens::dashboard
