#pragma once
// What the course editor asks when its save found the course changed by another program (an import, a
// restore) since it was opened: the draft is kept until the user chooses what becomes of it.

class QWidget;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

// keepEditing is 0, what a dismissed dialog answers.
enum class ChangedElsewhereChoice { keepEditing = 0, saveAsNew, discard };

// A test answers through the dialog seam with the choice's number; dismissing keeps editing.
ChangedElsewhereChoice askChangedElsewhere(AppScope& scope, QWidget* parent);

}  // namespace orvane::screens
