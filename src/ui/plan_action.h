#pragma once
// The "Generate Plan" action offered by the side bar and the dashboard.

class QWidget;

namespace orvane {
class AppScope;
}

namespace orvane::ui {

// Generates the plan when there are courses and study time, and reports the outcome in the message
// bar of `context`'s window.
void generatePlanWithFeedback(AppScope& scope, QWidget* context);

}  // namespace orvane::ui
