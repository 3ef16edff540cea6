#pragma once
// The dialog that lists the restore points (moment, the change each came before, what it holds)
// and puts back the chosen one after asking.

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class RestorePointsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit RestorePointsDialog(AppScope& scope, QWidget* parent = nullptr);

  // Asks, restores the chosen point and closes with the outcome in the message bar.
  void restoreChosen();

 private:
  void fillList();
  void updateRestoreButton();

  AppScope& scope_;
  QListWidget* list_;
  QLabel* empty_;
  QPushButton* restore_;
};

// Shows the dialog over `parent` until the user restores a point or closes it.
void showRestorePointsDialog(AppScope& scope, QWidget* parent);

}  // namespace orvane::screens
