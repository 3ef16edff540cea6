/*
 * Joins two navigation bars to a stack of pages and shows one bar at a time, by window width. Taps
 * on either bar and the number shortcuts go through selectIndex to select, which switches the page
 * and then tells both bars, so the hidden one is right when a resize brings it in. A page is built
 * on its first visit, when `page` swaps it for an empty placeholder. pages_, built_, both bars and
 * ui::kDestinations share one index, so their order must match.
 */
#include "screens/shell/home_shell.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/startup_trace.h"
#include "screens/shell/bottom_nav_bar.h"
#include "screens/shell/destination_pages.h"
#include "screens/shell/destinations.h"
#include "screens/shell/side_bar.h"
#include "ui/app_scope.h"
#include "ui/centered_column.h"
#include "ui/plan_action.h"

namespace orvane::screens {

HomeShell::HomeShell(AppScope& scope, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      sideBar_(new SideBar(scope, this)),
      pages_(new QStackedWidget),
      contentArea_(new ui::CenteredColumn(pages_, kMaxContentWidth, this)),
      bottomBar_(new BottomNavBar(scope, this)) {
  setObjectName(QStringLiteral("homeShell"));
  pages_->setObjectName(QStringLiteral("pages"));
  // The placeholders hold the positions, so a page built later can go straight to its own index,
  // whatever the order of visits.
  for (int i = 0; i < kDestinationCount; ++i) pages_->addWidget(new QWidget);
  // select returns early for the destination already selected, so the first page has to be built
  // here.
  page(selected_);
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(contentArea_, 1);
  column->addWidget(bottomBar_);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(sideBar_);
  row->addLayout(column, 1);

  connect(sideBar_, &SideBar::destinationTapped, this, &HomeShell::selectIndex);
  connect(bottomBar_, &BottomNavBar::destinationTapped, this, &HomeShell::selectIndex);
  connect(&scope_, &AppScope::changed, this, &HomeShell::namePages);
  connect(sideBar_, &SideBar::generatePlanRequested, this,
          [this] { ui::generatePlanWithFeedback(scope_, this); });
  for (int i = 0; i < kDestinationCount; ++i) {
    // Relies on the digit keys having consecutive codes: i = 0 gives Ctrl+1 and i = 4 gives
    // Ctrl+5.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)), this);
    connect(shortcut, &QShortcut::activated, this, [this, i] { selectIndex(i); });
  }
  sideBar_->setSelectedIndex(0);
  bottomBar_->setSelectedIndex(0);
  namePages();
  applyLayout();
}

void HomeShell::select(ui::Destination destination) {
  if (destination == selected_) return;
  selected_ = destination;
  const int index = ui::indexOf(destination);
  pages_->setCurrentWidget(page(destination));
  sideBar_->setSelectedIndex(index);
  bottomBar_->setSelectedIndex(index);
  namePages();
}

void HomeShell::selectIndex(int index) {
  if (index >= 0 && index < kDestinationCount) select(ui::kDestinations[static_cast<std::size_t>(index)]);
}

QWidget* HomeShell::page(ui::Destination destination) {
  const int index = ui::indexOf(destination);
  // A reference into built_, so the assignment below also stores the page for later calls.
  QWidget*& built = built_[static_cast<std::size_t>(index)];
  if (built) return built;
  built = makeDestinationPage(scope_, destination);
  platform::startupMark((std::string("page-") + ui::idOf(destination)).c_str());
  built->setObjectName(QStringLiteral("page%1").arg(index));
  QWidget* placeholder = pages_->widget(index);
  const bool shown = pages_->currentWidget() == placeholder;
  // The new page pushes the placeholder up to index + 1. If the placeholder was showing, the page
  // is made current before the removal, or the stack would choose another one itself. removeWidget
  // doesn't delete, hence the explicit delete.
  pages_->insertWidget(index, built);
  if (shown) pages_->setCurrentWidget(built);
  pages_->removeWidget(placeholder);
  delete placeholder;
  return built;
}

QWidget* HomeShell::bottomNavBar() const {
  return bottomBar_;
}

bool HomeShell::isWideLayout() const {
  return window()->width() >= kWideLayoutWidth;
}

void HomeShell::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  applyLayout();
}

bool HomeShell::eventFilter(QObject* watched, QEvent* event) {
  // The window's own resizes are watched because its width decides the layout, even when this
  // widget keeps its size. The event is passed on, not consumed.
  if (watched == window() && event->type() == QEvent::Resize) applyLayout();
  return QWidget::eventFilter(watched, event);
}

// The window's focus starts in the page area: a screen reader names it by the destination it shows,
// in the language in effect. Set only on a change, as every rename is passed on to the reader.
void HomeShell::namePages() {
  const QString name = navEntries(scope_)[static_cast<std::size_t>(ui::indexOf(selected_))].label;
  if (pages_->accessibleName() != name) pages_->setAccessibleName(name);
}

// Until the shell is placed in a window, window() is the shell itself, so the filter is installed
// from here on each run and not once in the constructor. Qt keeps a single entry for a filter that
// is installed again.
void HomeShell::applyLayout() {
  // The choice follows the window's width, not the room this widget was given.
  if (window() != this) window()->installEventFilter(this);
  const bool wide = isWideLayout();
  sideBar_->setVisible(wide);
  bottomBar_->setVisible(!wide);
}

}  // namespace orvane::screens
