/*
 * Draws the course colours as a row of checkable circles with one choice among them. Clicks and
 * calls from code both go through choose(), which stores the index, updates the checks and emits
 * chosenChanged().
 */
#include "screens/courses/color_swatches.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>

#include "ui/app_scope.h"
#include "ui/course_colors.h"
#include "ui/embedded_assets.h"

namespace orvane::screens {
namespace {

constexpr int kSwatchSize = 32;

class Swatch : public QAbstractButton {
 public:
  Swatch(AppScope& scope, int index) : scope_(scope), index_(index) {
    setCheckable(true);
    // The circle plus 3 pixels on either side, where the focus ring goes: 3 + 32 + 3 = 38.
    setFixedSize(kSwatchSize + 6, kSwatchSize + 6);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(3, 3, kSwatchSize, kSwatchSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::courseColor(index_));
    painter.drawEllipse(circle);
    if (isChecked())
      ui::materialIcon(QStringLiteral("check"), false, Qt::white, 22)
          .paint(&painter, circle.toRect().adjusted(6, 6, -6, -6));
    if (hasFocus()) {
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(scope_.theme().scheme.onSurface, 2));
      // The 2 pixel pen straddles this outline, so the ring covers 0 to 38, the full widget, and
      // leaves a 1 pixel gap to the circle.
      painter.drawEllipse(QRectF(1, 1, kSwatchSize + 4, kSwatchSize + 4));
    }
  }

 private:
  AppScope& scope_;
  int index_;
};

}  // namespace

ColorSwatches::ColorSwatches(AppScope& scope, std::int64_t chosen, QWidget* parent)
    : QWidget(parent), chosen_(chosen) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  // swatches_ has eight slots, so the colour count must not exceed eight.
  for (int index = 0; index < ui::kCourseColorCount; ++index) {
    auto* swatch = new Swatch(scope, index);
    swatch->setObjectName(QStringLiteral("colorSwatch%1").arg(index));
    swatch->setAccessibleName(scope.i18n("Color %1").arg(index + 1));
    // An index outside the range leaves no swatch checked.
    swatch->setChecked(index == chosen);
    connect(swatch, &QAbstractButton::clicked, this, [this, index] { choose(index); });
    swatches_[static_cast<std::size_t>(index)] = swatch;
    row->addWidget(swatch);
  }
  row->addStretch(1);
}

void ColorSwatches::choose(std::int64_t index) {
  chosen_ = index;
  // A click on the chosen swatch has just unchecked it, so its check is set again here too.
  for (int i = 0; i < ui::kCourseColorCount; ++i)
    swatches_[static_cast<std::size_t>(i)]->setChecked(i == index);
  Q_EMIT chosenChanged(index);
}

}  // namespace orvane::screens
