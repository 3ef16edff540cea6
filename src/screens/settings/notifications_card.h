#pragma once
// Session reminders: the on/off switch, a warning when the desktop has no notification service, and
// how long before a session the reminder comes while reminders are on.

#include <QFrame>

class QLabel;

namespace orvane {
class AppScope;
}
namespace orvane::ui {
class SwitchToggle;
}

namespace orvane::screens {

class DropdownTile;
class TitledText;

class NotificationsCard : public QFrame {
  Q_OBJECT

 public:
  explicit NotificationsCard(AppScope& scope, QWidget* parent = nullptr);

  void refresh();

 private:
  AppScope& scope_;
  TitledText* switchTitle_;
  ui::SwitchToggle* switch_;
  QWidget* unavailable_;
  QLabel* unavailableIcon_;
  TitledText* unavailableText_;
  DropdownTile* lead_;
};

}  // namespace orvane::screens
