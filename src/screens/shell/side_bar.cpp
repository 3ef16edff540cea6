/*
 * Builds the column once, then leaves texts, fonts, label colours and the button's icon to
 * refresh(), which runs at the end of construction and again whenever the scope reports a change
 * or a new theme. One index ties everything together: item i shows entry i of navEntries(), emits
 * i when clicked and is selected by i. A click only emits a signal; the highlight moves when the
 * owner answers with setSelectedIndex().
 */
#include "screens/shell/side_bar.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/product_name.h"
#include "platform/utf8.h"
#include "screens/shell/nav_item.h"
#include "ui/app_scope.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"

namespace orvane::screens {

SideBar::SideBar(AppScope& scope, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      title_(new QLabel(this)),
      caption_(new QLabel(this)),
      generate_(new QPushButton(this)) {
  setObjectName(QStringLiteral("sideBar"));
  setFixedWidth(kWidth);
  title_->setText(fromUtf8(kProductName));
  generate_->setObjectName(QStringLiteral("generatePlanButton"));
  generate_->setProperty("variant", QStringLiteral("filled"));
  generate_->setCursor(Qt::PointingHandCursor);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 28, 16, 20);
  layout->setSpacing(4);
  layout->addWidget(title_);
  layout->addWidget(caption_);
  layout->addSpacing(28);
  // Icons are taken from the entries only here; refresh() reads the list again for the labels
  // alone.
  const auto list = navEntries(scope_);
  for (int i = 0; i < kDestinationCount; ++i) {
    items_[i] = new NavItem(scope_, list[i].icon, this);
    items_[i]->setObjectName(QStringLiteral("sideBarItem%1").arg(i));
    connect(items_[i], &NavItem::clicked, this, [this, i] { Q_EMIT destinationTapped(i); });
    layout->addWidget(items_[i]);
  }
  layout->addStretch(1);
  layout->addWidget(generate_);
  connect(generate_, &QPushButton::clicked, this, &SideBar::generatePlanRequested);
  connect(&scope_, &AppScope::changed, this, &SideBar::refresh);
  connect(&scope_, &AppScope::themeChanged, this, &SideBar::refresh);
  // The caption, the item labels and the button have no text until this first call.
  refresh();
}

// An index outside the range, such as -1, matches no item and so clears the selection.
void SideBar::setSelectedIndex(int index) {
  for (int i = 0; i < kDestinationCount; ++i) items_[i]->setSelected(i == index);
}

void SideBar::paintEvent(QPaintEvent*) {
  const ui::ColorScheme& scheme = scope_.theme().scheme;
  QPainter painter(this);
  painter.fillRect(rect(), scheme.surfaceContainerLow);
  // Drawn after the background so that it stays visible: at a width of 240 it fills the pixel
  // column x = 239.
  painter.fillRect(QRect(width() - 1, 0, 1, height()), scheme.outlineVariant);
}

void SideBar::refresh() {
  const ui::Theme& theme = scope_.theme();
  ui::styleText(*title_, theme.text.headlineLarge, theme, ui::TextRole::accent);
  caption_->setText(scope_.i18n("PRODUCTIVE CALM"));
  // A copy, so the wider spacing does not reach other users of the theme's font.
  QFont captionFont = theme.text.labelSmall.font;
  captionFont.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
  ui::styleText(*caption_, captionFont, theme.scheme.onSurfaceVariant);
  const auto list = navEntries(scope_);
  for (int i = 0; i < kDestinationCount; ++i) items_[i]->setLabel(list[i].label);
  generate_->setText(scope_.i18n("Generate Plan"));
  generate_->setAccessibleName(generate_->text());
  // The colour is handed over when the icon is made, so a new theme needs a new icon.
  generate_->setIcon(ui::materialIcon(QStringLiteral("add"), false, theme.scheme.onPrimary, 20));
}

}  // namespace orvane::screens
