/*
 * Lets the user pick a time of day with a dial, two number fields and an AM/PM pair. The dial
 * holds the hour and minute, `isPm_` holds the half of the day, and the fields only mirror the
 * dial. An edit in a field goes to the dial, whose valueChanged then brings both fields up to date
 * through syncFromDial. minuteOfDay puts the result together from the dial and `isPm_`, and
 * showClockTimePicker runs the dialog and returns it.
 */
#include "ui/clock_time_picker.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/app_scope.h"
#include "ui/clock_dial.h"
#include "ui/dialog_buttons.h"
#include "ui/dialog_seam.h"

namespace orvane::ui {
namespace {

// Minutes read as on a clock face: always two digits.
class TwoDigitField : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  QString textFromValue(int value) const override {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
  }
};

QSpinBox* timeField(int low, int high, const QString& name, QWidget* parent) {
  // An upper bound of 59 is what marks the minute field here, so changing that bound also loses
  // the two-digit display.
  auto* field = high == 59 ? new TwoDigitField(parent) : new QSpinBox(parent);
  field->setRange(low, high);
  // Stepping past an end wraps within this field alone: 59 goes to 0 without moving the hour, and
  // 12 goes to 1 without switching AM and PM.
  field->setWrapping(true);
  field->setAlignment(Qt::AlignCenter);
  field->setButtonSymbols(QAbstractSpinBox::NoButtons);
  field->setAccessibleName(name);
  field->setObjectName(name);
  QFont font = field->font();
  font.setPixelSize(40);
  field->setFont(font);
  field->setMinimumWidth(96);
  return field;
}

QPushButton* periodButton(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setCheckable(true);
  button->setProperty("variant", QStringLiteral("outlined"));
  button->setAccessibleName(text);
  button->setObjectName(text);
  return button;
}

}  // namespace

ClockTimePicker::ClockTimePicker(AppScope& scope, std::int64_t startMinute, QWidget* parent)
    : QDialog(parent),
      dial_(new ClockDial(scope, this)),
      hour_(timeField(1, 12, scope.i18n("Hour"), this)),
      minute_(timeField(0, 59, scope.i18n("Minute"), this)),
      am_(periodButton(scope.i18n("AM"), this)),
      pm_(periodButton(scope.i18n("PM"), this)) {
  setWindowTitle(scope.i18n("Select time"));
  auto* title = new QLabel(windowTitle(), this);
  title->setObjectName(QStringLiteral("dialogTitle"));

  auto* periods = new QVBoxLayout;
  periods->addWidget(am_);
  periods->addWidget(pm_);
  auto* header = new QHBoxLayout;
  header->addWidget(hour_);
  header->addWidget(new QLabel(QStringLiteral(":"), this));
  header->addWidget(minute_);
  header->addLayout(periods);

  auto* buttons = cancelOkButtons(scope, *this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->addWidget(title);
  layout->addLayout(header);
  layout->addWidget(dial_, 1);
  layout->addWidget(buttons);

  // A click on the button already checked unchecks it, and setPm checks it again. Listening to
  // clicked rather than toggled keeps setPm's own setChecked calls from coming back here.
  connect(am_, &QPushButton::clicked, this, [this] { setPm(false); });
  connect(pm_, &QPushButton::clicked, this, [this] { setPm(true); });
  connect(dial_, &ClockDial::valueChanged, this, &ClockTimePicker::syncFromDial);
  connect(dial_, &ClockDial::hourPicked, this, [this] { dial_->setMode(ClockDial::Mode::minutes); });
  connect(hour_, &QSpinBox::valueChanged, dial_, &ClockDial::setHour12);
  connect(minute_, &QSpinBox::valueChanged, dial_, &ClockDial::setMinute);
  connect(hour_, &QSpinBox::editingFinished, this, [this] { dial_->setMode(ClockDial::Mode::minutes); });
  // The keyboard way to the dial: the hour and minute fields beside it set the same values.
  dial_->setFocusProxy(hour_);
  // This has to follow the connections: the fields receive the start time only through the dial's
  // valueChanged.
  setMinuteOfDay(startMinute);
}

std::int64_t ClockTimePicker::minuteOfDay() const {
  // The modulo turns 12 into 0 before the half day is added, so 12:30 AM gives 30 and 12:30 PM
  // gives (0 + 12) * 60 + 30 = 750.
  return (dial_->hour12() % 12 + (isPm_ ? 12 : 0)) * 60 + dial_->minute();
}

void ClockTimePicker::setMinuteOfDay(std::int64_t minute) {
  // 785 gives hour 13, shown as 1 PM, and minute 5. Hours past a day wrap, so 1500 is shown as
  // 1:00 AM and read back as 60.
  const int hour24 = static_cast<int>(minute / 60 % 24);
  setPm(hour24 >= 12);
  dial_->setMode(ClockDial::Mode::hours);
  dial_->setHour12(hour24 % 12 == 0 ? 12 : hour24 % 12);
  dial_->setMinute(static_cast<int>(minute % 60));
}

void ClockTimePicker::setPm(bool pm) {
  isPm_ = pm;
  am_->setChecked(!pm);
  pm_->setChecked(pm);
}

void ClockTimePicker::syncFromDial() {
  // Without the blockers, setValue would send the value back to the dial, which would emit
  // valueChanged and enter this method again.
  const QSignalBlocker hourBlock(hour_);
  const QSignalBlocker minuteBlock(minute_);
  hour_->setValue(dial_->hour12());
  minute_->setValue(dial_->minute());
}

std::optional<std::int64_t> showClockTimePicker(AppScope& scope, QWidget* parent, std::int64_t startMinute) {
  // A queued answer replaces the dialog; an empty one inside it counts as cancelled.
  if (const auto queued = takeQueuedDialogAnswer(QStringLiteral("time picker")))
    return *queued ? std::optional<std::int64_t>((*queued)->toLongLong()) : std::nullopt;
  QPointer<ClockTimePicker> picker = new ClockTimePicker(scope, startMinute, parent);
  const bool chosen = picker->exec() == QDialog::Accepted;
  // The picker may have been destroyed with its parent while exec() ran, so this check comes
  // before it is read. The minute is then fetched before the delete.
  if (!picker) return std::nullopt;
  const std::int64_t minute = picker->minuteOfDay();
  delete picker;
  if (!chosen) return std::nullopt;
  return minute;
}

}  // namespace orvane::ui
