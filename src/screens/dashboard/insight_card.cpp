/*
 * Builds a card frame with a caption on top and an empty layout below it, which subclasses fill
 * through content().
 */
#include "screens/dashboard/insight_card.h"

#include <QLabel>
#include <QVBoxLayout>

#include "screens/dashboard/dashboard_card.h"
#include "ui/theme.h"

namespace orvane::screens::dashboard {

InsightCard::InsightCard(QWidget* parent) : QFrame(parent), caption_(new QLabel), content_(new QVBoxLayout) {
  styleCard(*this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
  layout->setSpacing(12);
  layout->addWidget(caption_);
  content_->setSpacing(8);
  layout->addLayout(content_);
  // Takes up spare height, so the caption and content stay at the top when the card is stretched
  // taller.
  layout->addStretch(1);
}

void InsightCard::setCaption(const QString& caption, const ui::Theme& theme) {
  caption_->setText(caption);
  styleCaption(*caption_, theme, theme.scheme.onSurfaceVariant);
}

}  // namespace orvane::screens::dashboard
