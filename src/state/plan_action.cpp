/*
 * Checks the preconditions for planning, runs the generation and turns its count or its exception
 * into a localized message.
 */
#include "state/plan_action.h"

#include "i18n/localized_error.h"
#include "state/app_state.h"

namespace orvane {

PlanActionOutcome runPlanAction(AppState& state, const AppLocalizations& texts) {
  if (state.courses()->empty()) return {PlanActionResult::notReady, std::string(texts.addACourseFirst)};
  // Checked after the courses, so a user who has neither courses nor study time is asked for a
  // course first.
  if (state.availability().weeklyMinutes() == 0)
    return {PlanActionResult::notReady, std::string(texts.setYourStudyTimeFirst)};
  try {
    const std::int64_t count = state.generatePlan();
    return {PlanActionResult::planned,
            texts.plannedStudySessions(count) + std::string(texts.checkTheCalendarTab)};
  } catch (const std::exception& error) {
    return {PlanActionResult::failed,
            texts.couldNotGenerateThePlanBecause(localizedError(error, texts.localeName))};
  }
}

}  // namespace orvane
