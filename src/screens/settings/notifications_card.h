#pragma once
// Session reminders: the on/off switch, a warning when the desktop has no notification service, and,
// while reminders are on, whether they come while the window is closed and how long before a session.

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
  QWidget* whileClosedRow_;
  TitledText* whileClosedTitle_;
  ui::SwitchToggle* whileClosed_;
  QWidget* unavailable_;
  QLabel* unavailableIcon_;
  TitledText* unavailableText_;
  DropdownTile* lead_;
};

}  // namespace orvane::screens
