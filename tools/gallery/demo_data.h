#pragma once
// A fixed term of demo data and a fixed clock, so every rendering shows the same screens.

#include "models/calendar.h"

namespace orvane {
class AppDatabase;
}

namespace orvane::gallery {

// Wednesday 11 March 2026, 16:20.
LocalDateTime demoNow();

// Fills an empty database with three courses, their classes, exams and topics, a week of history,
// a generated-looking plan and a few tasks.
void fillDemoData(AppDatabase& database);

}  // namespace orvane::gallery
