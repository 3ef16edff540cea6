/*
 * Builds the navigation's icons and labels anew on each call, so they follow the language; an
 * entry's position is the index by which the bottom bar knows its destination.
 */
#include "screens/shell/destinations.h"

#include "ui/app_scope.h"

namespace orvane::screens {

std::array<NavEntry, kDestinationCount> navEntries(const AppScope& scope) {
  return {{
      {QStringLiteral("dashboard"), scope.i18n("Dashboard")},
      {QStringLiteral("calendar_month"), scope.i18n("Calendar")},
      {QStringLiteral("school"), scope.i18n("Courses")},
      {QStringLiteral("checklist"), scope.i18n("Tasks")},
      {QStringLiteral("insights"), scope.i18n("Progress")},
      {QStringLiteral("settings"), scope.i18n("Settings")},
  }};
}

}  // namespace orvane::screens
