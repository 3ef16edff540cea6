#pragma once
// "Import classes from a calendar file…" of the course editor: the file the student picks, read
// into weekly classes, shown in the preview, and what is kept put in place.

class QString;
class QWidget;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

struct CourseDraft;

// Classes and exams of the course being edited (titled `courseName` in the form, and the course of
// every class whose title names no course) go into `draft`, to be saved with it; those of other
// courses are added at once, in one transaction. Reports in the message bar of `context`. True when
// the draft changed.
bool importTimetableInto(AppScope& scope, QWidget* context, CourseDraft& draft, const QString& courseName);

}  // namespace orvane::screens
