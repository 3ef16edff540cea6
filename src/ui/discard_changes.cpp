/*
 * Calls confirmDestructive with fixed wording in the current language; Discard becomes the
 * error-coloured button and Keep editing takes the place of the default Cancel.
 */
#include "ui/discard_changes.h"

#include "ui/app_scope.h"
#include "ui/confirm_dialog.h"

namespace orvane::ui {

bool confirmDiscardChanges(AppScope& scope, QWidget* parent) {
  return confirmDestructive(
      scope, parent, scope.text("Discard changes?", "¿Descartar los cambios?"),
      scope.text("What you changed here has not been saved.", "Lo que has cambiado aquí no se ha guardado."),
      scope.text("Discard", "Descartar"), scope.text("Keep editing", "Seguir editando"));
}

}  // namespace orvane::ui
