/*
 * Turns a Theme into the two things Qt widgets are coloured by: a palette and one long style
 * sheet. Both draw on the same scheme, so a colour role changed in one usually needs the same
 * change in the other; input fields, for instance, use surfaceContainer in the sheet and as the
 * palette's Base. styleSheetFor() joins several templates, filled through cssColor(), and also
 * writes the drop-down arrow's image to disk when it is not there yet.
 */
#include "ui/style_sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QStandardPaths>
#include <QWidget>

#include "ui/colors.h"
#include "ui/embedded_assets.h"

namespace orvane::ui {

// The opacity multiplies the alpha the colour already has: an opaque red with 0.35 gives
// "rgba(255, 0, 0, 0.350)", and one at half alpha gives about 0.175. This arg() formats numbers in
// the C locale, so the decimal sign is a dot in every language, as the style sheet syntax needs.
QString cssColor(const QColor& color, double opacity) {
  return QStringLiteral("rgba(%1, %2, %3, %4)")
      .arg(color.red())
      .arg(color.green())
      .arg(color.blue())
      .arg(color.alphaF() * opacity, 0, 'f', 3);
}

namespace {

// Style sheets take images only from files: the drop-down arrow in `color` is drawn once into the
// user's own runtime folder and named by its colour. Not the shared temporary folder, where another
// user could have put a file, or a link to one, at that name first.
QString dropDownArrowFile(const QColor& color) {
  // HexArgb gives a name such as "#ff102030", and mid(1) drops the "#". Alpha is part of the name,
  // so two colours that differ only in opacity get separate files.
  const QString path =
      QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
          .filePath(QStringLiteral("orvane-study-arrow-%1.png").arg(color.name(QColor::HexArgb).mid(1)));
  // A file already there is used as it is. A change to the icon or its size therefore needs a new
  // file name, or the old picture stays in use. Drawing a pixmap needs a running QGuiApplication,
  // so styleSheetFor() can't be called before one exists.
  if (!QFileInfo::exists(path))
    materialIcon(QStringLiteral("expand_more"), false, color, 18).pixmap(18, 18).save(path);
  return path;
}

}  // namespace

// Setting a sheet makes Qt style the widget and its children again even when the text is the same,
// so the comparison spares that work.
void setStyleSheetIfChanged(QWidget& widget, const QString& sheet) {
  if (widget.styleSheet() != sheet) widget.setStyleSheet(sheet);
}

QPalette paletteFor(const Theme& theme) {
  const ColorScheme& s = theme.scheme;
  QPalette p;
  p.setColor(QPalette::Window, s.surface);
  p.setColor(QPalette::WindowText, s.onSurface);
  p.setColor(QPalette::Base, s.surfaceContainer);
  p.setColor(QPalette::AlternateBase, s.surfaceContainerHigh);
  p.setColor(QPalette::Text, s.onSurface);
  // An alpha of 166 out of 255 is about 65% of the normal muted colour.
  p.setColor(QPalette::PlaceholderText,
             QColor(s.onSurfaceVariant.red(), s.onSurfaceVariant.green(), s.onSurfaceVariant.blue(), 166));
  p.setColor(QPalette::Button, s.surfaceContainerHigh);
  p.setColor(QPalette::ButtonText, s.onSurface);
  p.setColor(QPalette::Highlight, s.primary);
  p.setColor(QPalette::HighlightedText, s.onPrimary);
  p.setColor(QPalette::ToolTipBase, s.surfaceContainerHighest);
  p.setColor(QPalette::ToolTipText, s.onSurface);
  p.setColor(QPalette::Link, theme.accents.accent);
  p.setColor(QPalette::Mid, s.outlineVariant);
  // These must follow the plain calls above: setColor() without a group writes to all groups, so
  // an earlier Disabled colour would be overwritten.
  p.setColor(QPalette::Disabled, QPalette::Text, s.onSurfaceVariant);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, s.onSurfaceVariant);
  p.setColor(QPalette::Disabled, QPalette::WindowText, s.onSurfaceVariant);
  return p;
}

// Each template numbers its markers from %1 and is filled before it is joined to the rest, so a
// marker can be added to one without renumbering the others. The file path goes into the last
// template in the same arg() call as the colours, so a percent sign in it is not taken for a
// marker.
QString styleSheetFor(const Theme& theme) {
  const ColorScheme& s = theme.scheme;
  const AppAccents& a = theme.accents;
  const QString text = QString::fromLatin1(kTextFamily);
  const QString display = QString::fromLatin1(kDisplayFamily);
  // The first arg() call fills %1 to %9 in one pass and the second %10 to %14. arg() gives its
  // values to the lowest numbers still present, not to the number by name, so each of the fourteen
  // must stay in use: without any %3, every later colour would move by one. Focus rules keep
  // border plus padding constant so that text doesn't shift: a filled button has 0 + 10 vertically
  // and 6 + 4 in focus, an outlined one 1 + 10 and then 2 + 9.
  return QStringLiteral(R"(
QMainWindow, QStackedWidget, QScrollArea, QScrollArea > QWidget > QWidget { background: %4; }
QFrame#card, QFrame[surface="card"] { background: %5; border: 1px solid %6; border-radius: 24px; }
QPushButton { font-family: "%1"; font-size: 16px; font-weight: 700; border-radius: 14px; padding: 10px 20px; }
QPushButton[variant="filled"] { background: %7; color: %8; border: none; }
QPushButton[variant="filled"]:hover { background: %9; }
QPushButton[variant="filled"]:focus { border: 6px double %8; padding: 4px 14px; } /* a ring of the text's colour inside the edge */
QPushButton[variant="outlined"] { background: transparent; color: %11; border: 1px solid %12; font-size: 14px; }
QPushButton[variant="text"] { background: transparent; color: %11; border: 2px solid transparent; font-size: 14px;
  font-weight: 600; padding: 4px 8px; }
QPushButton[variant="outlined"]:focus { border: 2px solid %11; padding: 9px 19px; }
QPushButton[variant="text"]:focus { border-color: %11; } /* rings replace a border of the same width: no text is cut */
QLineEdit, QPlainTextEdit, QTextEdit, QSpinBox, QDoubleSpinBox, QComboBox {
  background: %5; border: 1px solid %6; border-radius: 14px; padding: 8px 12px; }
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QSpinBox:focus, QDoubleSpinBox:focus, QComboBox:focus {
  border: 1.5px solid %7; padding: 7px 11px; } /* drawn 2 px wide: the padding keeps the text still */
QDialog { background: %5; border-radius: 24px; }
QDialogButtonBox { button-layout: 3; } /* Cancel before OK, whatever the desktop */
QLabel#dialogTitle { font-family: "%2"; font-size: 24px; }
QFrame[frameShape="4"], QFrame[frameShape="5"] { color: %6; background: %6; border: none; }
QFrame[frameShape="4"] { max-height: 1px; }
QFrame[frameShape="5"] { max-width: 1px; }
QSlider::groove:horizontal { height: 4px; background: %13; border-radius: 2px; }
QSlider::sub-page:horizontal { background: %7; border-radius: 2px; }
QSlider::handle:horizontal { background: %11; width: 18px; height: 18px; margin: -7px 0; border-radius: 9px; }
QSlider::handle:horizontal:focus { border: 2px solid %10; width: 14px; height: 14px; } /* same size, ringed */
QToolTip { background: %14; color: %3; border: none; padding: 6px; }
)")
             .arg(text, display, cssColor(s.onSurface), cssColor(s.surface), cssColor(s.surfaceContainer),
                  cssColor(s.outlineVariant), cssColor(s.primary), cssColor(s.onPrimary),
                  cssColor(lerpColor(s.primary, s.onPrimary, 0.08)))
             .arg(cssColor(s.onSurface), cssColor(a.accent), cssColor(s.outline),
                  cssColor(s.surfaceContainerHighest), cssColor(s.surfaceContainerHighest)) +
         QStringLiteral("QPushButton[variant=\"outlined\"]:checked { background: %1; border-color: %2; }\n")
             .arg(cssColor(s.primary, theme.isDark() ? 0.20 : 0.15), cssColor(a.accent)) +
         // The one call to act on a screen, in the action colour, ringed like the filled buttons.
         QStringLiteral(
             "QPushButton[variant=\"action\"] { background: %1; color: %2; border: none; }\n"
             "QPushButton[variant=\"action\"]:hover { background: %3; }\n"
             "QPushButton[variant=\"action\"]:focus { border: 6px double %2; padding: 4px 14px; }\n")
             .arg(cssColor(a.action), cssColor(a.onAction), cssColor(lerpColor(a.action, a.onAction, 0.08))) +
         // A highlighted card, tinted with the action colour.
         QStringLiteral(
             "QFrame[surface=\"tinted\"] { background: %1; border: 1px solid %2; border-radius: 24px; }\n")
             .arg(cssColor(lerpColor(s.surfaceContainer, a.action, theme.isDark() ? 0.16 : 0.08)),
                  cssColor(a.action, 0.35)) +
         // Icon buttons and scroll bars in the theme's colours rather than the toolkit's grey.
         QStringLiteral(R"(
QToolButton { background: transparent; border: 2px solid transparent; border-radius: 12px; padding: 4px; }
QToolButton:hover { background: %1; }
QToolButton:focus { border-color: %2; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 2px; }
QScrollBar::handle { background: %3; border-radius: 3px; }
QScrollBar::handle:vertical { min-height: 32px; }
QScrollBar::handle:horizontal { min-width: 32px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 20px; border: none;
  background: transparent; }
QComboBox::down-arrow { image: url("%8"); width: 18px; height: 18px; }
QComboBox QAbstractItemView { background: %4; color: %5; border: 1px solid %6; padding: 4px; outline: none;
  selection-background-color: %7; selection-color: %5; }
)")
             .arg(cssColor(s.onSurface, 0.08), cssColor(a.accent), cssColor(s.outline, 0.6),
                  cssColor(s.surfaceContainerHigh), cssColor(s.onSurface), cssColor(s.outlineVariant),
                  cssColor(s.primary, 0.18), dropDownArrowFile(s.onSurfaceVariant));
}

}  // namespace orvane::ui
