/*
 * Replaces the look of a check box and keeps its behaviour: the base class holds the checked
 * state, and painting reads it. A press flips that state at once, but the tooltip and accessible
 * name change only in setDone(), so the owner has to call it again after a press.
 */
#include "screens/tasks/done_toggle.h"

#include <QPainter>

#include "ui/app_scope.h"
#include "ui/colors.h"
#include "ui/embedded_assets.h"

namespace orvane::screens {

namespace {
constexpr int kToggleIconSize = 26;
}

DoneToggle::DoneToggle(AppScope& scope, QWidget* parent) : QCheckBox(parent), scope_(scope) {
  setObjectName(QStringLiteral("taskDoneToggle"));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setFixedSize(sizeHint());
}

void DoneToggle::setDone(bool done) {
  // Emits toggled() if the state changes but not clicked(), so TaskCard, which listens to
  // clicked(), does not take showing a task for a press.
  setChecked(done);
  const QString action = done ? scope_.i18n("Mark as not done") : scope_.i18n("Mark as done");
  setToolTip(action);
  setAccessibleName(action);
  update();
}

void DoneToggle::paintEvent(QPaintEvent*) {
  const ui::Theme& theme = scope_.theme();
  const bool done = isChecked();
  const QColor color = done ? theme.accents.accent : ui::withOpacity(theme.scheme.onSurfaceVariant, 0.8);
  const QIcon icon =
      ui::materialIcon(done ? QStringLiteral("check_circle") : QStringLiteral("radio_button_unchecked"), done,
                       color, kToggleIconSize);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Centres the icon: in the 40 by 40 control it starts at (40 - 26) / 2 = 7 on both axes.
  const QRect box((width() - kToggleIconSize) / 2, (height() - kToggleIconSize) / 2, kToggleIconSize,
                  kToggleIconSize);
  if (!icon.isNull()) {
    icon.paint(&painter, box);
  } else {  // without the embedded icons: the same shapes drawn by hand
    painter.setPen(QPen(color, 2));
    painter.setBrush(done ? QBrush(color) : Qt::NoBrush);
    painter.drawEllipse(QRectF(box).adjusted(3, 3, -3, -3));
  }
  if (hasFocus()) {
    // The fallback drawing may have left a solid brush set, which would make the focus ring a disc
    // covering the circle.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(theme.accents.accent, 2));
    painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
  }
}

}  // namespace orvane::screens
