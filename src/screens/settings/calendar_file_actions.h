#pragma once
// The plan as a calendar file: exported once where the student chooses, or kept up to date in a file
// of their choice. Each asks through the dialog seam and reports in the message bar of `context`,
// unless `context` is gone by the time there is something to say.

class QWidget;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

void exportCalendarWithFeedback(AppScope& scope, QWidget* context);
// Asks where the live calendar file goes, and turns it on there.
void chooseLiveCalendarFile(AppScope& scope, QWidget* context);

}  // namespace orvane::screens
