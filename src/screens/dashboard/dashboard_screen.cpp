#include "screens/dashboard/dashboard_screen.h"

#include <QEvent>
#include <QVBoxLayout>
#include <utility>

#include "screens/dashboard/dashboard_content.h"
#include "screens/dashboard/dashboard_moment.h"
#include "screens/dashboard/welcome_panel.h"
#include "state/app_state.h"
#include "ui/app_scope.h"

namespace orvane::screens::dashboard {

namespace {

constexpr int kMargin = 20;

}  // namespace

DashboardScreen::DashboardScreen(AppScope& scope, QWidget* parent)
    : QScrollArea(parent), scope_(scope), pageLayout_(new QVBoxLayout) {
  setObjectName(QStringLiteral("dashboard"));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab goes to the controls inside, which scroll into view; the area itself is no stop.
  setFocusPolicy(Qt::NoFocus);
  auto* page = new QWidget;
  page->setLayout(pageLayout_);
  pageLayout_->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  // Only the part the data calls for now: built here, before the window's first polish.
  buildPart(scope_.state().courses()->empty());
  setWidget(page);

  connect(&scope_, &AppScope::changed, this, &DashboardScreen::refresh);
  connect(&scope_, &AppScope::themeChanged, this, [this] {
    restyle_ = true;
    refresh();
  });
  connect(&scope_.minuteClock(), &ui::MinuteClock::minuteChanged, this, &DashboardScreen::followMinute);
  connect(&scope_.minuteClock(), &ui::MinuteClock::dayChanged, this, &DashboardScreen::refresh);
}

void DashboardScreen::setStartSession(NextUpCard::StartSession start) {
  startSession_ = std::move(start);
  if (content_) content_->setStartSession(startSession_);
}

bool DashboardScreen::event(QEvent* event) {
  // Back at the window after a while: the greeting and the countdown are of this moment again.
  if (event->type() == QEvent::WindowActivate) refresh();
  return QScrollArea::event(event);
}

void DashboardScreen::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  if (stale_) refresh();
}

void DashboardScreen::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  arrangement_ = arrangementFor(width());
  if (content_) content_->arrange(arrangement_);
}

void DashboardScreen::buildPart(bool welcome) {
  if (welcome && !welcome_) {
    welcome_ = new WelcomePanel(scope_);
    pageLayout_->insertWidget(0, welcome_, 1);
  }
  if (!welcome && !content_) {
    content_ = new DashboardContent(scope_);
    content_->setStartSession(startSession_);
    content_->arrange(arrangement_);
    pageLayout_->addWidget(content_, 1);
    restyle_ = true;
  }
}

void DashboardScreen::refresh() {
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  stale_ = false;
  const AppState& state = scope_.state();
  const bool welcome = state.courses()->empty();
  buildPart(welcome);
  // Shown explicitly: a widget put into a visible page would only appear after the next event round.
  if (welcome_) welcome_->setVisible(welcome);
  if (content_) content_->setVisible(!welcome);
  if (welcome) {
    welcome_->refresh();
    return;
  }
  const bool restyle = std::exchange(restyle_, false) || shownLanguage_ != state.languageCode();
  shownLanguage_ = state.languageCode();
  content_->refresh(momentOf(state), restyle);
}

void DashboardScreen::followMinute() {
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  if (content_ && content_->isVisible()) content_->followMinute(momentOf(scope_.state()));
}

}  // namespace orvane::screens::dashboard
