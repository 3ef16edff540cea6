#pragma once
// The first page of the home shell: what is next today, how far today's and this week's plan has
// got, and which exams are coming; a welcome and a guide before there is any course.
//
// It follows the state: every change, and the window becoming active again, refreshes it (so the
// greeting and the countdown are of that moment); while hidden it only notes that it is stale. It
// follows the app's clock too: a new minute redraws what reads the time of day (the greeting, "Next
// up" and its countdown, the timeline), a new day everything. The welcome and the dashboard proper are
// each built when first shown: a start shows one of them.

#include <QScrollArea>
#include <string>

#include "screens/dashboard/dashboard_rules.h"
#include "screens/dashboard/next_up_card.h"

class QVBoxLayout;

namespace orvane {
class AppScope;
}

namespace orvane::screens::dashboard {

class DashboardContent;
class WelcomePanel;

class DashboardScreen : public QScrollArea {
  Q_OBJECT

 public:
  explicit DashboardScreen(AppScope& scope, QWidget* parent = nullptr);

  // How "Start Now" opens the focus timer for a session; until it is set the button is not shown.
  void setStartSession(NextUpCard::StartSession start);

  const Arrangement& arrangement() const { return arrangement_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();
  void followMinute();
  // Builds the welcome, or the cards, when not built yet.
  void buildPart(bool welcome);

  AppScope& scope_;
  bool stale_ = true;
  // A new theme, or a language other than the one shown: every card is drawn again in full.
  bool restyle_ = true;
  std::string shownLanguage_;
  Arrangement arrangement_{};
  NextUpCard::StartSession startSession_;
  QVBoxLayout* pageLayout_;
  WelcomePanel* welcome_ = nullptr;
  DashboardContent* content_ = nullptr;
};

}  // namespace orvane::screens::dashboard
