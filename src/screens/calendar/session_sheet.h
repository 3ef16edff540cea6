#pragma once
// The bottom sheet of one study session: its card with the date (skip and done work there) and, for a
// planned session, the hint that blocks can be dragged, a "Move…" action for the keyboard (a day, then
// a time) and its length; "Let the planner place it" for one placed by hand, "Back to planned" for a
// done or skipped one; a session the student added can be removed there, after asking.

#include <cstdint>
#include <functional>

#include "models/calendar.h"

class QWidget;

namespace orvane {
class AppScope;
struct StudySession;
}  // namespace orvane

namespace orvane::ui {
class BottomSheet;
}

namespace orvane::screens {

// Where the "Move…" action sends the chosen day and start minute.
using MoveSession = std::function<void(const StudySession&, CalendarDay, std::int64_t)>;
// Where the length field sends a new length.
using ResizeSession = std::function<void(const StudySession&, std::int64_t)>;

// Opens the sheet over `context`'s window and returns at once.
// Without `resize` the length is not offered.
ui::BottomSheet* showSessionSheet(AppScope& scope, QWidget* context, const StudySession& session,
                                  MoveSession move, ResizeSession resize = {});

}  // namespace orvane::screens
