/*
 * Asks whether unsaved edits may be dropped, by handing confirmDestructive the wording for the
 * question and both answers.
 */
#include "ui/discard_changes.h"

#include "ui/app_scope.h"
#include "ui/confirm_dialog.h"

namespace orvane::ui {

bool confirmDiscardChanges(AppScope& scope, QWidget* parent) {
  return confirmDestructive(scope, parent, scope.i18n("Discard changes?"),
                            scope.i18n("What you changed here has not been saved."), scope.i18n("Discard"),
                            scope.i18n("Keep editing"));
}

}  // namespace orvane::ui
