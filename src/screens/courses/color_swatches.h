#pragma once
// The eight course colours as round swatches; the chosen one carries a white check.

#include <QWidget>
#include <array>
#include <cstdint>

class QAbstractButton;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class ColorSwatches : public QWidget {
  Q_OBJECT

 public:
  ColorSwatches(AppScope& scope, std::int64_t chosen, QWidget* parent = nullptr);

  std::int64_t chosen() const { return chosen_; }
  void choose(std::int64_t index);
  QAbstractButton* swatch(int index) const { return swatches_[static_cast<std::size_t>(index)]; }

 Q_SIGNALS:
  void chosenChanged(std::int64_t index);

 private:
  std::int64_t chosen_;
  std::array<QAbstractButton*, 8> swatches_{};
};

}  // namespace orvane::screens
