#pragma once
// The one row that deletes every record, after asking.

#include <QFrame>

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class ActionRow;

class DangerZoneCard : public QFrame {
  Q_OBJECT

 public:
  explicit DangerZoneCard(AppScope& scope, QWidget* parent = nullptr);

  void refresh();

 private:
  AppScope& scope_;
  ActionRow* deleteAll_;
};

}  // namespace orvane::screens
