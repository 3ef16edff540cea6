#include "screens/shell/destinations.h"

#include "ui/app_scope.h"

namespace orvane::screens {

std::array<NavEntry, kDestinationCount> navEntries(const AppScope& scope) {
  return {{
      {QStringLiteral("dashboard"), scope.text("Dashboard", "Inicio")},
      {QStringLiteral("calendar_month"), scope.text("Calendar", "Calendario")},
      {QStringLiteral("school"), scope.text("Courses", "Asignaturas")},
      {QStringLiteral("checklist"), scope.text("Tasks", "Tareas")},
      {QStringLiteral("insights"), scope.text("Progress", "Progreso")},
      {QStringLiteral("settings"), scope.text("Settings", "Ajustes")},
  }};
}

}  // namespace orvane::screens
