#pragma once
// What the progress pictures and the exam outlooks are drawn from, derived from the state's current
// lists and clock at every call, like the other progress figures.

#include <vector>

#include "engine/exam_outlook.h"

namespace orvane {

class AppState;

// The outlook of every exam ahead (today included), nearest first.
std::vector<ExamOutlook> examOutlooks(const AppState& state);

}  // namespace orvane
