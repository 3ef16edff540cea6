#pragma once
// The plan in the student's own calendar: an export to a calendar file, and a file kept up to date.

#include <QFrame>

namespace orvane {
class AppScope;
}

namespace orvane::ui {
class SwitchToggle;
}

namespace orvane::screens {

class ActionRow;
class TitledText;

class CalendarFileCard : public QFrame {
  Q_OBJECT

 public:
  explicit CalendarFileCard(AppScope& scope, QWidget* parent = nullptr);

  void refresh();

 private:
  AppScope& scope_;
  ActionRow* export_;
  TitledText* liveTitle_;
  ui::SwitchToggle* live_;
  ActionRow* place_;
};

}  // namespace orvane::screens
