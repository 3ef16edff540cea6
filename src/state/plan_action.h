#pragma once
// The "Generate Plan" action that the window and the command line share: it checks that there is
// something to plan, generates the plan, and says what happened in the user's language.

#include <string>

#include "i18n/catalogue.h"

namespace orvane {

class AppState;

enum class PlanActionResult {
  planned,   // the plan was generated
  notReady,  // no course, or no study time in the week: nothing was generated
  failed,    // generation raised an error
};

struct PlanActionOutcome {
  PlanActionResult result;
  std::string message;
};

// Never raises: a failure of generation becomes its message.
PlanActionOutcome runPlanAction(AppState& state, const Catalogue& texts);

}  // namespace orvane
