#pragma once

#include "models/json_fields.h"

namespace orvane {
class AppState;
}

namespace orvane::cli {

// Every progress figure and query of the state, as one object keyed by the query's name. Records
// are given by id and absent values as null; a query that takes a course is answered for every
// course (keyed by its id), one that takes a day for today. Then the outlook of each exam ahead and the
// data behind each progress picture.
Json statsReport(const AppState& state);

}  // namespace orvane::cli
