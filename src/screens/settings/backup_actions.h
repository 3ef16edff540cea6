#pragma once
// The whole data set as a file: export to a backup, import from one, and delete everything. Each asks
// through the dialog seam and reports its outcome in the message bar of `context`, unless `context`
// is gone by the time there is something to say.

class QWidget;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

void exportBackupWithFeedback(AppScope& scope, QWidget* context);
void importBackupWithFeedback(AppScope& scope, QWidget* context);
void deleteAllDataWithFeedback(AppScope& scope, QWidget* context);

}  // namespace orvane::screens
