#pragma once
// Data and backup: where backups go, the export and import rows, and going back to a restore point.

#include <QFrame>

class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class ActionRow;

class BackupCard : public QFrame {
  Q_OBJECT

 public:
  explicit BackupCard(AppScope& scope, QWidget* parent = nullptr);

  void refresh();

 private:
  AppScope& scope_;
  QLabel* intro_;
  ActionRow* export_;
  ActionRow* import_;
  ActionRow* restore_;
};

}  // namespace orvane::screens
