#pragma once
// A row with a label on the left and a drop-down of whole minutes ("{n} min") on the right.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <span>

class QComboBox;
class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class DropdownTile : public QWidget {
  Q_OBJECT

 public:
  // `change` is called with the option the user chose; showing a value never calls it.
  DropdownTile(std::span<const std::int64_t> options, std::function<void(std::int64_t)> change,
               QWidget* parent = nullptr);

  // Shows `value`, or the first option when `value` is not one of them.
  void refresh(AppScope& scope, const QString& label, std::int64_t value);
  QComboBox* comboBox() const { return combo_; }

 private:
  std::span<const std::int64_t> options_;
  QLabel* label_;
  QComboBox* combo_;
};

}  // namespace orvane::screens
