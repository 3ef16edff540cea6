/*
 * Builds three equal columns of caption over figure once, then rewrites their texts and colours on
 * each refresh. The constructor makes empty labels and keeps them in two arrays indexed by column.
 * refresh() reads the theme, the language and the averages from the scope, so it has to run before
 * the card shows any text, and again after any of them changes.
 */
#include "screens/dashboard/stat_trio_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "screens/dashboard/dashboard_card.h"
#include "screens/dashboard/dashboard_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens::dashboard {

StatTrioCard::StatTrioCard(AppScope& scope, QWidget* parent) : QFrame(parent), scope_(scope) {
  styleCard(*this);
  setObjectName(QStringLiteral("statTrioCard"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
  row->setSpacing(12);
  for (int i = 0; i < 3; ++i) {
    // Only the second and third columns get a divider in front, so there is none at the outer
    // edges.
    if (i > 0) {
      auto* divider = new QFrame;
      divider->setFrameShape(QFrame::VLine);
      row->addWidget(divider);
    }
    auto* caption = new QLabel;
    auto* figure = new QLabel;
    figure->setObjectName(QStringLiteral("statFigure%1").arg(i));
    caption->setAlignment(Qt::AlignCenter);
    figure->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(true);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addStretch(1);
    column->addWidget(caption);
    column->addWidget(figure);
    column->addStretch(1);
    // Stretch 1 for each column and none for the dividers shares the spare width equally among the
    // three columns.
    row->addLayout(column, 1);
    captions_[static_cast<std::size_t>(i)] = caption;
    figures_[static_cast<std::size_t>(i)] = figure;
  }
}

void StatTrioCard::refresh() {
  const ui::Theme& theme = scope_.theme();
  const AppState& state = scope_.state();
  // The three arrays below and the two label arrays share one index. An entry moved in one of them
  // has to move in the others, or a figure ends up under the wrong caption.
  const QString captions[] = {scope_.i18n("AVG FOCUS"), scope_.i18n("RECALL"), scope_.i18n("MASTERED")};
  const std::string figures[] = {averageFocusText(state.averageFocusMinutes()),
                                 recallText(state.averageRecall()),
                                 std::to_string(state.masteredTopicCount())};
  const QColor figureColors[] = {theme.scheme.onSurface, theme.accents.accent, theme.accents.highlight};
  for (std::size_t i = 0; i < 3; ++i) {
    captions_[i]->setText(captions[i]);
    styleCaption(*captions_[i], theme, theme.scheme.onSurfaceVariant);
    figures_[i]->setText(QString::fromStdString(figures[i]));
    ui::styleText(*figures_[i], theme.text.headlineMedium, figureColors[i]);
  }
}

// `column` has to be 0, 1 or 2, since the array access does no range check.
QString StatTrioCard::figure(int column) const {
  return figures_[static_cast<std::size_t>(column)]->text();
}

}  // namespace orvane::screens::dashboard
