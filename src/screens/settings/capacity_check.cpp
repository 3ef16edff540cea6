/*
 * Compares the weekly study demand with the minutes of availability and shows the outcome as an
 * icon, a title, a bar and a text. refresh() takes the verdict from capacityCheck() and adds the
 * colours and the icon. When there is nothing to show, the inner card is hidden but keeps its old
 * contents; fill() and text() look at that visibility first, so they do not report stale values.
 */
#include "screens/settings/capacity_check.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "screens/settings/settings_rows.h"
#include "screens/settings/settings_rules.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/colors.h"
#include "ui/embedded_assets.h"
#include "ui/label_style.h"

namespace orvane::screens {

// A rounded bar 8 high, filled from the left.
class CapacityBar : public QWidget {
 public:
  CapacityBar() { setFixedHeight(8); }

  // `fill` is a share of the width and is used as given, without clamping.
  void setFill(double fill, const QColor& color, const QColor& track) {
    fill_ = fill;
    color_ = color;
    track_ = track;
    update();
  }
  double fill() const { return fill_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(track_);
    painter.drawRoundedRect(rect(), 4, 4);
    // The track is already painted, so a fill of 0 leaves an empty bar. With a width of 200 and a
    // fill of 0.6 the coloured part is 120 wide.
    if (fill_ <= 0) return;
    painter.setBrush(color_);
    painter.drawRoundedRect(QRectF(0, 0, width() * fill_, height()), 4, 4);
  }

 private:
  double fill_ = 0;
  QColor color_, track_;
};

CapacityCheckView::CapacityCheckView(AppScope& scope, QWidget* parent)
    : QFrame(parent),
      scope_(scope),
      card_(new QFrame),
      icon_(new QLabel),
      title_(new QLabel),
      bar_(new CapacityBar),
      text_(newMutedText()) {
  card_->setObjectName(QStringLiteral("capacityCheck"));
  text_->setObjectName(QStringLiteral("capacityText"));
  icon_->setFixedSize(22, 22);
  auto* heading = new QHBoxLayout;
  heading->setSpacing(10);
  heading->addWidget(icon_);
  heading->addWidget(title_, 1);
  auto* layout = new QVBoxLayout(card_);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(10);
  layout->addLayout(heading);
  layout->addWidget(bar_);
  layout->addWidget(text_);
  auto* outer = new QVBoxLayout(this);
  // A small gap stays when there is nothing to check.
  outer->setContentsMargins(0, 12, 0, 0);
  outer->addWidget(card_);
}

void CapacityCheckView::refresh() {
  const AppState& state = scope_.state();
  const CapacityCheck check = capacityCheck(state.availability().weeklyMinutes(),
                                            state.weeklyStudyDemandMinutes(), scope_.formatting());
  card_->setVisible(check.shown);
  // Set before the early return, so isOver() follows the latest check even when the card is
  // hidden.
  over_ = check.over;
  if (!check.shown) return;
  const ui::Theme& theme = scope_.theme();
  const QColor color = check.over ? theme.scheme.error : theme.scheme.primary;
  icon_->setPixmap(
      ui::materialIcon(check.over ? QStringLiteral("warning") : QStringLiteral("check_circle"), false, color)
          .pixmap(22, 22));
  title_->setText(QString::fromStdString(check.title));
  ui::styleText(*title_, theme.text.titleSmall, theme, ui::TextRole::plain);
  bar_->setFill(check.fill, color, ui::withOpacity(color, 0.18));
  text_->setText(QString::fromStdString(check.text));
  ui::styleText(*text_, scope_.theme().text.bodyMedium, scope_.theme(), ui::TextRole::muted);
}

double CapacityCheckView::fill() const {
  // isVisibleTo() asks whether the card itself was hidden, so the answer holds even while this
  // view is not on show.
  return card_->isVisibleTo(this) ? bar_->fill() : 0;
}

QString CapacityCheckView::text() const {
  return card_->isVisibleTo(this) ? text_->text() : QString();
}

}  // namespace orvane::screens
