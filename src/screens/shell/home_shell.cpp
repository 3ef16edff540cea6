#include "screens/shell/home_shell.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "screens/shell/bottom_nav_bar.h"
#include "screens/shell/destination_pages.h"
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
  for (int i = 0; i < kDestinationCount; ++i) {
    QWidget* page = makeDestinationPage(scope, i);
    page->setObjectName(QStringLiteral("page%1").arg(i));
    pages_->addWidget(page);
  }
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

  connect(sideBar_, &SideBar::destinationTapped, this, &HomeShell::select);
  connect(bottomBar_, &BottomNavBar::destinationTapped, this, &HomeShell::select);
  connect(sideBar_, &SideBar::generatePlanRequested, this,
          [this] { ui::generatePlanWithFeedback(scope_, this); });
  for (int i = 0; i < kDestinationCount; ++i) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)), this);
    connect(shortcut, &QShortcut::activated, this, [this, i] { select(i); });
  }
  sideBar_->setSelectedIndex(0);
  bottomBar_->setSelectedIndex(0);
  applyLayout();
}

void HomeShell::select(int index) {
  if (index == selected_ || index < 0 || index >= kDestinationCount) return;
  selected_ = index;
  pages_->setCurrentIndex(index);
  sideBar_->setSelectedIndex(index);
  bottomBar_->setSelectedIndex(index);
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
  if (watched == window() && event->type() == QEvent::Resize) applyLayout();
  return QWidget::eventFilter(watched, event);
}

void HomeShell::applyLayout() {
  // The choice follows the window's width, not the room this widget was given.
  if (window() != this) window()->installEventFilter(this);
  const bool wide = isWideLayout();
  sideBar_->setVisible(wide);
  bottomBar_->setVisible(!wide);
}

}  // namespace orvane::screens
