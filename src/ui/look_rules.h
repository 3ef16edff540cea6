#pragma once
// What each kind of widget looks like, read from its class, name and properties: the boxes of buttons,
// fields and framed surfaces, and the colour and font of button texts.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <array>
#include <optional>

#include "ui/look_box.h"

class QWidget;

namespace orvane::ui {

struct Theme;

// The theme's colours the palette has no role for.
struct LookColors {
  QColor primary, primaryHover, primaryChecked, primarySelection, outline;
  QColor surfaceContainerLow, surfaceContainerHighest, secondaryContainer, onSecondaryContainer;
  QColor onSecondaryContainerFaint, onSurfaceVariant, onSurfaceVariantFaint;
  QColor action, onAction, actionHover, actionBorder, tinted, accentFaint;
  QColor error, onError, hover, scrollHandle, messageAction;
  std::array<QColor, 8> course, courseEdge;
};

LookColors lookColors(const Theme& theme);

// The parts of a widget's look that depend on its state: focus, hover, checked.
struct LookState {
  const QWidget& widget;
  QStyle::State state;
  const QPalette& palette;
  const LookColors& colors;
};

LookBox pushButtonBox(const LookState& look);
QColor pushButtonText(const LookState& look);
// Answers whose text starts at the left edge, as a list's rows do; the rest are centred.
bool pushButtonTextAtLeft(const QWidget& button);
// The button's font: the text family, with the size and weight of its kind.
QFont pushButtonFont(const QWidget& button, const QFont& font);

LookBox toolButtonBox(const LookState& look);
QColor toolButtonText(const LookState& look);

// Line edits, spin boxes, combo boxes and plain text edits.
LookBox fieldBox(const LookState& look);

// Whether `widget`'s object name is `name`: the name the look's rules pick a widget by.
bool isNamed(const QWidget& widget, const char* name);

// The list a combo box opens.
bool isComboList(const QWidget& widget);

// The framed surfaces (cards, rows, bars, dividers) by name and property; none for a plain frame.
std::optional<LookBox> frameBox(const LookState& look);

}  // namespace orvane::ui
