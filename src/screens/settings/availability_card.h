#pragma once
// How long the student can study on each weekday, Monday to Sunday, and the weekly total.

#include <QFrame>
#include <array>

class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class AvailabilityRow;

class AvailabilityCard : public QFrame {
  Q_OBJECT

 public:
  explicit AvailabilityCard(AppScope& scope, QWidget* parent = nullptr);

  void refresh();
  AvailabilityRow* row(int weekday) const { return rows_[static_cast<std::size_t>(weekday - 1)]; }

 private:
  void setMinutes(int weekday, std::int64_t minutes);

  AppScope& scope_;
  QLabel* intro_;
  std::array<AvailabilityRow*, 7> rows_{};
  QLabel* total_;
};

}  // namespace orvane::screens
