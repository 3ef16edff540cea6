#include "ui/plan_action.h"

#include <QPointer>
#include <QWidget>

#include "state/app_state.h"
#include "state/plan_action.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"

namespace orvane::ui {

void generatePlanWithFeedback(AppScope& scope, QWidget* context) {
  const QPointer<QWidget> asker(context);
  const PlanActionOutcome outcome = runPlanAction(scope.state(), scope.texts());
  // The screen that asked may have gone while the plan was made; then nobody is told.
  if (!asker) return;
  const QString message = QString::fromStdString(outcome.message);
  if (outcome.result == PlanActionResult::planned)
    scope.services().reportChange(message);
  else
    scope.services().showMessage(message);
}

}  // namespace orvane::ui
