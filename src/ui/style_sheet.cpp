/*
 * Turns a Theme into what standard widgets understand: a QPalette for the colour roles Qt knows,
 * and a style sheet for the rest. styleSheetFor() reads the sheet's template from the resources
 * and replaces each "@name" with the value sheetColors() holds for it. Widgets whose look depends
 * on a property change it through setSheetProperty(), which applies the sheet to them again.
 */
#include "ui/style_sheet.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>

#include "ui/colors.h"
#include "ui/course_colors.h"
#include "ui/sheet_icons.h"

namespace orvane::ui {

// The two alphas multiply: a colour at alpha 0.5 with opacity 0.12 comes out as 0.060. The number
// has a decimal point in every language, as arg() formats without the locale unless asked, and a
// decimal comma would break the rgba() list.
QString cssColor(const QColor& color, double opacity) {
  return QStringLiteral("rgba(%1, %2, %3, %4)")
      .arg(color.red())
      .arg(color.green())
      .arg(color.blue())
      .arg(color.alphaF() * opacity, 0, 'f', 3);
}

void setSheetProperty(QWidget& widget, const char* name, const QVariant& value) {
  // A property never set reads as an invalid QVariant, which differs from any real value, so the
  // first call goes through.
  if (widget.property(name) == value) return;
  widget.setProperty(name, value);
  // Not polished yet, it will be with the property as it is now.
  if (!widget.testAttribute(Qt::WA_WState_Polished)) return;
  // The new value must be in place before this, since polishing matches the sheet's rules against
  // the property as it stands.
  widget.style()->unpolish(&widget);
  widget.style()->polish(&widget);
}

// setColor() without a group writes the active, inactive and disabled groups alike. The disabled
// colours therefore come last; set earlier, they would be overwritten.
QPalette paletteFor(const Theme& theme) {
  const ColorScheme& s = theme.scheme;
  QPalette p;
  p.setColor(QPalette::Window, s.surface);
  p.setColor(QPalette::WindowText, s.onSurface);
  p.setColor(QPalette::Base, s.surfaceContainer);
  p.setColor(QPalette::AlternateBase, s.surfaceContainerHigh);
  p.setColor(QPalette::Text, s.onSurface);
  // The variant text colour at 166 of 255, about 65 % opaque, so a placeholder looks fainter than
  // typed text.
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
  p.setColor(QPalette::Disabled, QPalette::Text, s.onSurfaceVariant);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, s.onSurfaceVariant);
  p.setColor(QPalette::Disabled, QPalette::WindowText, s.onSurfaceVariant);
  return p;
}

namespace {

// The theme's colours the palette has no role for, by the names the sheet gives them.
QHash<QString, QString> sheetColors(const Theme& theme) {
  const ColorScheme& s = theme.scheme;
  const AppAccents& a = theme.accents;
  // Each "@name" used in the sheet needs an entry here, spelled the same, capitals included. Not
  // all values are colours: two are font families, and dropDownArrow is an icon name that carries
  // its own colour and size.
  QHash<QString, QString> colors{
      {QStringLiteral("textFamily"), QString::fromLatin1(kTextFamily)},
      {QStringLiteral("displayFamily"), QString::fromLatin1(kDisplayFamily)},
      {QStringLiteral("primary"), cssColor(s.primary)},
      {QStringLiteral("primaryHover"), cssColor(lerpColor(s.primary, s.onPrimary, 0.08))},
      {QStringLiteral("primaryChecked"), cssColor(s.primary, theme.isDark() ? 0.20 : 0.15)},
      {QStringLiteral("primarySelection"), cssColor(s.primary, 0.18)},
      {QStringLiteral("outline"), cssColor(s.outline)},
      {QStringLiteral("surfaceContainerHighest"), cssColor(s.surfaceContainerHighest)},
      {QStringLiteral("action"), cssColor(a.action)},
      {QStringLiteral("onAction"), cssColor(a.onAction)},
      {QStringLiteral("actionHover"), cssColor(lerpColor(a.action, a.onAction, 0.08))},
      {QStringLiteral("actionBorder"), cssColor(a.action, 0.35)},
      {QStringLiteral("tinted"),
       cssColor(lerpColor(s.surfaceContainer, a.action, theme.isDark() ? 0.16 : 0.08))},
      {QStringLiteral("hover"), cssColor(s.onSurface, 0.08)},
      {QStringLiteral("scrollHandle"), cssColor(s.outline, 0.6)},
      {QStringLiteral("dropDownArrow"), sheetIconName(QStringLiteral("expand_more"), s.onSurfaceVariant, 18)},
      {QStringLiteral("surfaceContainerLow"), cssColor(s.surfaceContainerLow)},
      {QStringLiteral("error"), cssColor(s.error)},
      {QStringLiteral("onError"), cssColor(s.onError)},
      {QStringLiteral("onSurfaceVariant"), cssColor(s.onSurfaceVariant)},
      {QStringLiteral("onSurfaceVariantFaint"), cssColor(s.onSurfaceVariant, 0.12)},
      {QStringLiteral("accentFaint"), cssColor(a.accent, 0.12)},
      {QStringLiteral("secondaryContainer"), cssColor(s.secondaryContainer)},
      {QStringLiteral("onSecondaryContainer"), cssColor(s.onSecondaryContainer)},
      {QStringLiteral("onSecondaryContainerFaint"), cssColor(s.onSecondaryContainer, 0.12)},
      {QStringLiteral("messageAction"), cssColor(theme.isDark() ? s.primaryContainer : a.accent)},
  };
  // "course3" and its faint edge "course3Edge", for the rules of widgets whose "course" property is 3.
  for (int slot = 0; slot < kCourseColorCount; ++slot) {
    // Slots count from 0, so the names start at "course0", and the last is one below
    // kCourseColorCount.
    const QColor color = courseColor(slot);
    colors.insert(QStringLiteral("course%1").arg(slot), cssColor(color));
    colors.insert(QStringLiteral("course%1Edge").arg(slot), cssColor(withOpacity(color, 0.35)));
  }
  return colors;
}

}  // namespace

QString styleSheetFor(const Theme& theme) {
  // Read once, on the first call, and kept for later themes; only the colours are filled in anew.
  // If the resource cannot be opened, the text stays empty for the whole run and so does each
  // result.
  static const QString sheet = [] {
    QFile file(QStringLiteral(":/look/look.qss"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }();
  const QHash<QString, QString> colors = sheetColors(theme);
  // Matches the longest run of letters and digits, so "@course3Edge" is looked up whole and not
  // taken for "@course3" followed by "Edge". Replacing the names one after another in the text
  // could mix these up.
  static const QRegularExpression name(QStringLiteral("@([A-Za-z][A-Za-z0-9]*)"));
  QString result;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& match : name.globalMatch(sheet)) {
    // Copies the text between the last name and this one. In "color: @error;" the match runs from
    // 7 to 13: "color: " is copied, the colour follows, and from becomes 13.
    result += QStringView(sheet).mid(from, match.capturedStart() - from);
    // A name without an entry becomes empty text, with no warning. Inserted values are not
    // searched for names again.
    result += colors.value(match.captured(1));
    from = match.capturedEnd();
  }
  // The rest after the last name, here the ";", or the whole sheet when it holds no names.
  result += QStringView(sheet).mid(from);
  return result;
}

}  // namespace orvane::ui
