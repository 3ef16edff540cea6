/*
 * Shows a streak as an icon, a number with its unit, and a row of painted pills. The constructor
 * only places empty labels and the pill widget. refresh() then takes the streak from the state,
 * fills the labels and hands the pill count and colours to the pill widget, which keeps them until
 * its next paint.
 */
#include "screens/dashboard/streak_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "screens/dashboard/dashboard_card.h"
#include "screens/dashboard/dashboard_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::screens::dashboard {

// Seven equal pills in a row, the first `filled` in one colour and the rest neutral.
class StreakPills : public QWidget {
 public:
  StreakPills() {
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  // Stores the values and schedules a repaint, so the colours passed in stay in use until the next
  // call, even if the theme has changed since.
  void setPills(int filled, const QColor& on, const QColor& off) {
    filled_ = filled;
    on_ = on;
    off_ = off;
    update();
  }
  int filled() const { return filled_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double gap = 6;
    // Seven pills leave six gaps. At a width of 176 the gaps take 36 and each pill is 20 wide, so
    // they start at 0, 26, 52 and so on, and the last one ends at 176.
    const double pill = (width() - gap * 6) / 7;
    for (int i = 0; i < 7; ++i) {
      // No clamp is needed for painting: a count of 0 or less leaves all the pills neutral, and 7
      // or more fills all of them.
      painter.setBrush(i < filled_ ? on_ : off_);
      painter.drawRoundedRect(QRectF(i * (pill + gap), 0, pill, kHeight), kHeight / 2.0, kHeight / 2.0);
    }
  }

 private:
  static constexpr int kHeight = 8;
  int filled_ = 0;
  QColor on_, off_;
};

StreakCard::StreakCard(AppScope& scope, QWidget* parent)
    : InsightCard(parent),
      scope_(scope),
      flame_(new QLabel),
      days_(new QLabel),
      unit_(new QLabel),
      pills_(new StreakPills) {
  setObjectName(QStringLiteral("streakCard"));
  days_->setObjectName(QStringLiteral("streakDays"));
  unit_->setObjectName(QStringLiteral("streakUnit"));
  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  row->addWidget(flame_, 0, Qt::AlignVCenter);
  row->addWidget(days_, 0, Qt::AlignBottom);
  // The unit takes all the spare width, which keeps the number close to the icon.
  row->addWidget(unit_, 1, Qt::AlignBottom);
  content()->addLayout(row);
  content()->addWidget(pills_);
}

void StreakCard::refresh() {
  const ui::Theme& theme = scope_.theme();
  const std::int64_t streak = scope_.state().streak();
  setCaption(scope_.i18n("FOCUS STREAK"), theme);
  setMaterialPixmap(*flame_, QStringLiteral("local_fire_department"), true, theme.accents.highlight, 32);
  days_->setText(QString::number(streak));
  ui::styleText(*days_, theme.text.displayMedium);
  unit_->setText(QString::fromStdString(streakUnit(streak, scope_.texts())));
  // Both labels need their fonts before the descents are read below. With descents of 12 and 4,
  // for example, the unit gets a bottom margin of 8.
  ui::styleText(*unit_, theme.text.titleSmall, theme.scheme.onSurfaceVariant);
  // Both lines stand on one baseline: lift the small one by the difference of the descents.
  unit_->setContentsMargins(0, 0, 0, days_->fontMetrics().descent() - unit_->fontMetrics().descent());
  pills_->setPills(filledStreakPills(streak), theme.accents.accent, theme.scheme.surfaceContainerHighest);
}

// The count last handed to the pills, as refresh() passed it; 0 before the first refresh.
int StreakCard::filledPills() const {
  return pills_->filled();
}

}  // namespace orvane::screens::dashboard
