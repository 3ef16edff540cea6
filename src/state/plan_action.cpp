/*
 * Runs plan generation behind two checks, a course and some weekly study time, and turns each
 * outcome into a result with a message. The checks come first, so a state that is not ready is
 * left unchanged.
 */
#include "state/plan_action.h"

#include <algorithm>

#include "engine/scheduler.h"
#include "i18n/app_localizations.h"
#include "i18n/localized_error.h"
#include "state/app_state.h"

namespace orvane {
namespace {

std::int64_t keptSessions(const AppState& state) {
  const CalendarDay today = state.today();
  return std::count_if(state.sessions()->begin(), state.sessions()->end(),
                       [today](const StudySession& s) { return keptByPlanning(s, today); });
}

}  // namespace

PlanActionOutcome runPlanAction(AppState& state, const Catalogue& texts) {
  if (state.courses()->empty())
    return {PlanActionResult::notReady, std::string(texts.i18n("Add a course first (Courses tab)."))};
  if (state.availability().weeklyMinutes() == 0)
    return {PlanActionResult::notReady,
            std::string(texts.i18n("Set your available study time in Settings first."))};
  try {
    const std::int64_t count = state.generatePlan();
    // The kept sessions are counted after generatePlan has run, so the count comes from the new
    // list.
    return {PlanActionResult::planned, plannedStudySessions(texts, count, keptSessions(state))};
  } catch (const std::exception& error) {
    return {PlanActionResult::failed, couldNotGenerateThePlanBecause(texts, localizedError(error, texts))};
  }
}

}  // namespace orvane
