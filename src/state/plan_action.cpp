#include "state/plan_action.h"

#include <algorithm>

#include "engine/scheduler.h"
#include "i18n/localized_error.h"
#include "state/app_state.h"

namespace orvane {
namespace {

std::string keptSentence(const AppState& state, const AppLocalizations& texts) {
  const CalendarDay today = state.today();
  const auto kept = std::count_if(state.sessions()->begin(), state.sessions()->end(),
                                  [today](const StudySession& s) { return keptByPlanning(s, today); });
  return kept == 0 ? std::string() : texts.keptSessionsYouPlaced(kept);
}

}  // namespace

PlanActionOutcome runPlanAction(AppState& state, const AppLocalizations& texts) {
  if (state.courses()->empty()) return {PlanActionResult::notReady, std::string(texts.addACourseFirst)};
  if (state.availability().weeklyMinutes() == 0)
    return {PlanActionResult::notReady, std::string(texts.setYourStudyTimeFirst)};
  try {
    const std::int64_t count = state.generatePlan();
    return {PlanActionResult::planned, texts.plannedStudySessions(count) + keptSentence(state, texts) +
                                           std::string(texts.checkTheCalendarTab)};
  } catch (const std::exception& error) {
    return {PlanActionResult::failed,
            texts.couldNotGenerateThePlanBecause(localizedError(error, texts.localeName))};
  }
}

}  // namespace orvane
