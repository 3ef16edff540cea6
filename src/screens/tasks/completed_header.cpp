/*
 * Paints a checkable button by hand, while QAbstractButton keeps the checked state and handles
 * mouse and keys. The checked state picks the arrow, and toggled() is what others can follow to
 * show or hide the group. Measuring and painting share headerFont(), so the width asked for fits
 * the text drawn.
 */
#include "screens/tasks/completed_header.h"

#include <QPainter>

#include "ui/app_scope.h"
#include "ui/colors.h"
#include "ui/embedded_assets.h"

namespace orvane::screens {

namespace {
constexpr int kArrowSize = 20;

QFont headerFont(const ui::Theme& theme) {
  // As the section labels above it are written.
  QFont font = theme.text.labelMedium.font;
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
  return font;
}
}  // namespace

CompletedHeader::CompletedHeader(AppScope& scope, QWidget* parent) : QAbstractButton(parent), scope_(scope) {
  setObjectName(QStringLiteral("completedTasksHeader"));
  setCheckable(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(this, &QAbstractButton::toggled, this, qOverload<>(&QWidget::update));
}

void CompletedHeader::setCount(std::int64_t count) {
  count_ = count;
  setText(scope_.i18n("COMPLETED (%1)").arg(count));
  setAccessibleName(text());
  // The size hint follows the text: going from 9 to 10 adds a digit, so the layout has to measure
  // again.
  updateGeometry();
  update();
}

// For a text 100 wide the hint is 100 + 20 + 24 = 144. Painting uses 4 before the text and 6
// before the arrow, which ends at 130 and leaves 14 spare.
QSize CompletedHeader::sizeHint() const {
  // 24 above, as a section label begins, and a row tall enough to press.
  return {QFontMetrics(headerFont(scope_.theme())).horizontalAdvance(text()) + kArrowSize + 24, 24 + 36};
}

void CompletedHeader::paintEvent(QPaintEvent*) {
  const ui::Theme& theme = scope_.theme();
  const QColor ink = ui::withOpacity(theme.scheme.onSurfaceVariant, 0.7);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The top 24 pixels stay blank but still belong to the button, so a press there counts too.
  const QRect row(0, 24, width(), height() - 24);
  if (hasFocus()) {
    painter.setPen(QPen(theme.accents.accent, 2));
    // A pen 2 wide is centred on its path; moving the path in by 1 keeps the outer half from being
    // clipped.
    painter.drawRoundedRect(QRectF(row).adjusted(1, 1, -1, -1), 10, 10);
  }
  const QFont font = headerFont(theme);
  painter.setFont(font);
  painter.setPen(ink);
  const int textWidth = QFontMetrics(font).horizontalAdvance(text());
  painter.drawText(row.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
  const QIcon arrow = ui::materialIcon(
      isChecked() ? QStringLiteral("expand_less") : QStringLiteral("expand_more"), false, ink, kArrowSize);
  arrow.paint(&painter, QRect(4 + textWidth + 6, row.center().y() - kArrowSize / 2, kArrowSize, kArrowSize));
}

}  // namespace orvane::screens
