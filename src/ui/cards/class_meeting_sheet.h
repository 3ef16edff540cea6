#pragma once
// The bottom sheet of one class meeting: its card with the weekday, and a "Join class" button when the
// meeting has a link.

class QWidget;

namespace orvane {
class AppScope;
struct ClassMeeting;
}  // namespace orvane

namespace orvane::ui {

class BottomSheet;

// Opens the sheet over `context`'s window and returns at once.
BottomSheet* showClassMeetingSheet(AppScope& scope, QWidget* context, const ClassMeeting& meeting);

}  // namespace orvane::ui
