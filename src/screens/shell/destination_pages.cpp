/*
 * Builds the page widget that belongs to a destination, new on every call, so a caller that wants
 * to keep a page's state has to hold on to it.
 */
#include "screens/shell/destination_pages.h"

#include "screens/calendar/calendar_screen.h"
#include "screens/courses/courses_screen.h"
#include "screens/dashboard/dashboard_screen.h"
#include "screens/progress/progress_screen.h"
#include "screens/settings/settings_screen.h"
#include "screens/tasks/tasks_screen.h"
#include "screens/timer/study_timer_screen.h"

namespace orvane::screens {

// The page has no parent yet; the caller takes it over.
QWidget* makeDestinationPage(AppScope& scope, ui::Destination destination) {
  switch (destination) {
    case ui::Destination::dashboard: {
      auto* dashboard = new dashboard::DashboardScreen(scope);
      // The callback holds a reference to `scope`, which therefore must outlive the dashboard.
      dashboard->setStartSession([&scope](const StudySession& session) { openStudyTimer(scope, session); });
      return dashboard;
    }
    case ui::Destination::calendar:
      return new CalendarScreen(scope);
    case ui::Destination::courses:
      return new CoursesScreen(scope);
    case ui::Destination::tasks:
      return new TasksScreen(scope);
    case ui::Destination::progress:
      return new progress::ProgressScreen(scope);
    case ui::Destination::settings:
      return new SettingsScreen(scope);
  }
  // Reached only by a value that is none of the cases above.
  return nullptr;
}

}  // namespace orvane::screens
