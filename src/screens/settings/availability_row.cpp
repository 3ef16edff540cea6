/*
 * Shows one weekday's study time on a slider that counts in steps, while the callback, the label
 * and assistive technology deal in minutes. Dragging the handle only updates the shown text; a
 * changed value also goes to the callback given to the row. refresh works the other way, from
 * stored minutes to the slider, with signals blocked. showMinutes gives the same text to the label
 * and the slider, and the accessible interface reads it from there.
 */
#include "screens/settings/availability_row.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "screens/settings/settings_rules.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens {
namespace {

// The slider as assistive technology sees it: minutes as its value, the hours as the value's text.
class AvailabilitySliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AvailabilitySliderAccessible(AvailabilitySlider* slider)
      : QAccessibleWidget(slider, QAccessible::Slider) {}

  // QAccessibleWidget does not know about the second base class, so the value interface has to be
  // handed out here; otherwise Qt could not reach the minutes, range and step below.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Value ? slider()->valueText() : QAccessibleWidget::text(kind);
  }
  QVariant currentValue() const override { return QVariant::fromValue(slider()->minutes()); }
  // Integer division rounds down to a whole step: with 30-minute steps, 100 minutes become step 3,
  // which is 90 minutes. A changed value emits valueChanged and so is stored like a key press.
  void setCurrentValue(const QVariant& value) override {
    slider()->setValue(value.toInt() / kAvailabilityStepMinutes);
  }
  QVariant maximumValue() const override { return kAvailabilitySteps * kAvailabilityStepMinutes; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return kAvailabilityStepMinutes; }

 private:
  AvailabilitySlider* slider() const { return static_cast<AvailabilitySlider*>(widget()); }
};

}  // namespace

// Null for other kinds of object lets Qt go on to its other factories.
QAccessibleInterface* availabilitySliderAccessible(const QString&, QObject* object) {
  auto* slider = qobject_cast<AvailabilitySlider*>(object);
  return slider ? new AvailabilitySliderAccessible(slider) : nullptr;
}

AvailabilitySlider::AvailabilitySlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setRange(0, kAvailabilitySteps);
  setSingleStep(1);
  setPageStep(2);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  // A drag is stored once, when the slider is let go; the keys store each step.
  setTracking(false);
}

std::int64_t AvailabilitySlider::minutes() const {
  return std::int64_t{value()} * kAvailabilityStepMinutes;
}

void AvailabilitySlider::wheelEvent(QWheelEvent* event) {
  if (hasFocus())
    QSlider::wheelEvent(event);
  else
    event->ignore();
}

AvailabilityRow::AvailabilityRow(AppScope& scope, std::function<void(std::int64_t)> change, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      weekday_(new QLabel),
      slider_(new AvailabilitySlider),
      value_(new QLabel) {
  weekday_->setMinimumWidth(96);
  value_->setMinimumWidth(56);
  value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // With tracking off, value() keeps the old number until the handle is released, so the text
  // shown during a drag has to come from the position the signal carries.
  connect(slider_, &QSlider::sliderMoved, this,
          [this](int steps) { showMinutes(std::int64_t{steps} * kAvailabilityStepMinutes); });
  connect(slider_, &QSlider::valueChanged, this, [this, change = std::move(change)] {
    showMinutes(slider_->minutes());
    change(slider_->minutes());
  });
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  layout->addWidget(weekday_);
  layout->addWidget(slider_, 1);
  layout->addWidget(value_);
}

void AvailabilityRow::refresh(const QString& weekdayName, std::int64_t minutes) {
  weekday_->setText(weekdayName);
  ui::styleText(*weekday_, scope_.theme().text.bodyLarge, scope_.theme(), ui::TextRole::plain);
  slider_->setAccessibleName(weekdayName);
  // A drag in progress keeps its place; the value it leaves is stored when it ends.
  if (slider_->isSliderDown()) return;
  // Without the blocker, setValue would emit valueChanged and store a number that was only being
  // displayed. That matters for stored minutes between two steps: 45 puts the slider on step 1,
  // and storing that would turn 45 into 30. The label still shows the 45.
  const QSignalBlocker quiet(slider_);
  slider_->setValue(static_cast<int>(minutes / kAvailabilityStepMinutes));
  showMinutes(minutes);
}

void AvailabilityRow::showMinutes(std::int64_t minutes) {
  const ui::Theme& theme = scope_.theme();
  const QString text = QString::fromStdString(availabilityText(minutes, scope_.formatting()));
  slider_->setValueText(text);
  value_->setText(text);
  QFont font = theme.text.bodyLarge.font;
  font.setBold(minutes > 0);
  ui::styleText(*value_, font, minutes > 0 ? theme.scheme.primary : theme.scheme.onSurfaceVariant);
}

}  // namespace orvane::screens
