/*
 * Shows one destination's title in a scroll area and rereads its text and font whenever the scope
 * signals a change.
 */
#include "screens/shell/placeholder_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "screens/shell/destinations.h"
#include "ui/app_scope.h"

namespace orvane::screens {

PlaceholderScreen::PlaceholderScreen(AppScope& scope, int destination, QWidget* parent)
    : QScrollArea(parent), scope_(scope), destination_(destination), title_(new QLabel) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(28, 28, 28, 28);
  layout->addWidget(title_);
  layout->addStretch(1);
  // The layout has to be in place before this call, which also hands the page to the scroll area.
  setWidget(page);
  connect(&scope_, &AppScope::changed, this, &PlaceholderScreen::refresh);
  connect(&scope_, &AppScope::themeChanged, this, &PlaceholderScreen::refresh);
  refresh();
}

void PlaceholderScreen::refresh() {
  // `destination_` is used as an index unchecked, so callers must pass a valid one.
  title_->setText(destinations(scope_)[destination_].label);
  title_->setFont(scope_.theme().text.headlineMedium.font);
}

}  // namespace orvane::screens
