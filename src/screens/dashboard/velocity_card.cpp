/*
 * Feeds a bar chart and a total from the same seven daily minute counts. The constructor places
 * the heading, the total and the chart; refresh() reads the minutes from the state, derives the
 * total, the bars, the day labels and the text over the peak, and passes them on together with the
 * theme's colours and fonts. The chart does not fetch these itself, so a new theme or language
 * needs another refresh.
 */
#include "screens/dashboard/velocity_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "screens/dashboard/dashboard_card.h"
#include "screens/dashboard/dashboard_moment.h"
#include "screens/dashboard/velocity_chart.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens::dashboard {

VelocityCard::VelocityCard(AppScope& scope, QWidget* parent)
    : QFrame(parent), scope_(scope), heading_(new QLabel), total_(new QLabel), chart_(new VelocityChart) {
  styleCard(*this);
  setObjectName(QStringLiteral("velocityCard"));
  total_->setObjectName(QStringLiteral("velocityTotal"));
  heading_->setWordWrap(true);
  auto* top = new QHBoxLayout;
  top->addWidget(heading_, 1);
  top->addWidget(total_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
  layout->setSpacing(16);
  layout->addLayout(top);
  layout->addWidget(chart_);
}

void VelocityCard::refresh(const DashboardMoment& moment) {
  const ui::Theme& theme = scope_.theme();
  const LocalizedFormatting& formatting = scope_.formatting();
  const std::array<std::int64_t, 7> minutes = scope_.state().doneMinutesLastDays();
  heading_->setText(scope_.i18n("Learning Velocity"));
  ui::styleText(*heading_, theme.text.titleLarge);
  total_->setText(QString::fromStdString(velocityTotalText(minutes, formatting)));
  ui::styleText(*total_, theme.text.labelLarge, theme.accents.accent);

  const VelocityBars bars = velocityBars(minutes);
  QStringList labels;
  // Index 0 is labelled six days before today and index 6 today, so `minutes` has to run from
  // oldest to newest to match.
  for (int i = 0; i < 7; ++i)
    labels << QString::fromStdString(velocityDayLabel(moment.today - std::chrono::days{6 - i}, formatting));
  // `bars.peak` is an optional index into `minutes`; without a peak the pill text stays empty.
  const QString pill =
      bars.peak
          ? QString::fromStdString(peakPillText(minutes[static_cast<std::size_t>(*bars.peak)], formatting))
          : QString();
  // The look is filled by position: peak, bar, pill text, label, then the two fonts. The accent
  // colour appears twice, for the peak bar and for the text of its pill.
  chart_->setBars(bars, pill, labels,
                  {theme.accents.accent, theme.scheme.surfaceContainerHighest, theme.accents.accent,
                   theme.scheme.onSurfaceVariant, theme.text.labelSmall.font, theme.text.labelMedium.font});
  // Gives the chart the heading and the total as its spoken name, so both labels have to be set
  // first.
  chart_->setAccessibleName(heading_->text() + QStringLiteral(", ") + total_->text());
}

}  // namespace orvane::screens::dashboard
