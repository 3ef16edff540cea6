#include "screens/shell/destination_pages.h"

#include "screens/calendar/calendar_screen.h"
#include "screens/courses/courses_screen.h"
#include "screens/dashboard/dashboard_screen.h"
#include "screens/settings/settings_screen.h"
#include "screens/tasks/tasks_screen.h"
#include "screens/timer/study_timer_screen.h"

namespace orvane::screens {

QWidget* makeDestinationPage(AppScope& scope, int index) {
  switch (index) {
    case 0: {
      auto* dashboard = new dashboard::DashboardScreen(scope);
      dashboard->setStartSession(
          [&scope, dashboard](const StudySession& session) { openStudyTimer(scope, dashboard, session); });
      return dashboard;
    }
    case 1:
      return new CalendarScreen(scope);
    case 2:
      return new CoursesScreen(scope);
    case 3:
      return new TasksScreen(scope);
    default:
      return new SettingsScreen(scope);
  }
}

}  // namespace orvane::screens
