#pragma once
// Three small circles in a palette's sample colours, so each palette can be told at a glance.

#include <QWidget>

#include "models/appearance.h"

namespace orvane::screens {

class ThemeSwatch : public QWidget {
 public:
  explicit ThemeSwatch(AppThemeFlavor flavor, QWidget* parent = nullptr);

  QSize sizeHint() const override { return {64, 20}; }
  void setOutline(const QColor& outline);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  AppThemeFlavor flavor_;
  QColor outline_;
};

}  // namespace orvane::screens
