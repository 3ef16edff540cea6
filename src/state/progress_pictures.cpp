#include "state/progress_pictures.h"

#include "state/app_state.h"

namespace orvane {

std::vector<ExamOutlook> examOutlooks(const AppState& state) {
  return examOutlooks(*state.exams(), *state.courses(), *state.topics(), *state.sessions(), state.today());
}

}  // namespace orvane
