#pragma once
// The settings page: language, weekly availability and its capacity check, planner, notifications,
// appearance, data and backup, and the danger zone, in one centred scrolling column.

#include <QWidget>
#include <vector>

class QLabel;

namespace orvane {
class AppScope;
}
namespace orvane::ui {
class SectionLabel;
}

namespace orvane::screens {

class AppearanceCard;
class AvailabilityCard;
class BackupCard;
class CalendarAccountCard;
class CalendarFileCard;
class CapacityCheckView;
class DangerZoneCard;
class LanguageCard;
class NotificationsCard;
class PlannerCard;

class SettingsScreen : public QWidget {
  Q_OBJECT

 public:
  explicit SettingsScreen(AppScope& scope, QWidget* parent = nullptr);

  CapacityCheckView* capacityCheck() const { return capacity_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct Section {
    ui::SectionLabel* label;
    const char* english;  // looked up in the catalogue
  };

  QWidget* newColumn();
  void refreshCalendarAccount();
  ui::SectionLabel* addSection(QLayout* column, const char* english, QWidget* card);
  void onChanged();
  void refresh();

  AppScope& scope_;
  QLabel* title_;
  std::vector<Section> sections_;
  LanguageCard* language_;
  AvailabilityCard* availability_;
  CapacityCheckView* capacity_;
  PlannerCard* planner_;
  NotificationsCard* notifications_;
  AppearanceCard* appearance_;
  BackupCard* backup_;
  CalendarFileCard* calendarFile_;
  // Shown where something runs the calendar account's rounds (not in the gallery or most tests).
  CalendarAccountCard* calendarAccount_;
  ui::SectionLabel* calendarAccountLabel_ = nullptr;
  DangerZoneCard* dangerZone_;
  // Filled when first shown: a start that opens on another page need not fill it.
  bool stale_ = true;
};

}  // namespace orvane::screens
