#include "screens/dashboard/welcome_panel.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "screens/dashboard/dashboard_card.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens::dashboard {

namespace {
constexpr int kWelcomeIconSize = 72;
constexpr int kTextWidth = 520;
constexpr int kMinimumSide = 8;
}  // namespace

WelcomePanel::WelcomePanel(AppScope& scope, QWidget* parent)
    : QWidget(parent), scope_(scope), icon_(new QLabel), title_(new QLabel), guide_(new QLabel) {
  setObjectName(QStringLiteral("welcomePanel"));
  title_->setObjectName(QStringLiteral("welcomeTitle"));
  guide_->setObjectName(QStringLiteral("welcomeGuide"));
  for (QLabel* label : {icon_, title_, guide_}) label->setAlignment(Qt::AlignCenter);
  title_->setWordWrap(true);
  guide_->setWordWrap(true);
  // Its width is what the page gives it: the side margins below follow that width, and must not hold
  // the page at the width the panel had before.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(16);
  layout->addStretch(1);
  layout->addWidget(icon_);
  layout->addWidget(title_);
  layout->addWidget(guide_);
  layout->addStretch(1);
}

void WelcomePanel::resizeEvent(QResizeEvent* event) {
  // The text keeps to a readable column, centred: wrapped labels take the width they are given.
  const int side = std::max(kMinimumSide, (width() - kTextWidth) / 2);
  layout()->setContentsMargins(side, kMinimumSide, side, kMinimumSide);
  QWidget::resizeEvent(event);
}

void WelcomePanel::refresh() {
  const ui::Theme& theme = scope_.theme();
  setMaterialPixmap(*icon_, QStringLiteral("school"), true, theme.accents.accent, kWelcomeIconSize);
  title_->setText(scope_.i18n("Welcome! Let's plan your semester."));
  ui::styleText(*title_, theme.text.headlineMedium);
  guide_->setText(scope_.i18n(
      "Add your courses with their credits, lecture hours and the time you want to study each week in the "
      "Courses tab, set your daily availability in Settings, then generate your study plan."));
  ui::styleText(*guide_, theme.text.bodyLarge, theme.scheme.onSurfaceVariant);
}

}  // namespace orvane::screens::dashboard
