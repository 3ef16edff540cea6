#include "ui/look_rules.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "ui/colors.h"
#include "ui/course_colors.h"
#include "ui/text_styles.h"
#include "ui/theme.h"

namespace orvane::ui {

namespace {

QString variantOf(const QWidget& widget) {
  return widget.property("variant").toString();
}

bool insideNamed(const QWidget& widget, const char* name) {
  for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget())
    if (isNamed(*parent, name)) return true;
  return false;
}

QMargins even(int vertical, int horizontal) {
  return QMargins(horizontal, vertical, horizontal, vertical);
}

QMargins all(int width) {
  return QMargins(width, width, width, width);
}

// The ring of the filled kinds: in the colour of their text, inside the edge, the padding giving way.
void ringFilled(LookBox& box, const QColor& color) {
  box.edge = color;
  box.edges = all(6);
  box.doubled = true;
  box.padding = even(4, 14);
}

void filledButton(LookBox& box, const QString& variant, const LookState& look) {
  const QPalette& p = look.palette;
  const LookColors& c = look.colors;
  const bool hover = look.state & QStyle::State_MouseOver;
  if (variant == QLatin1String("filled")) {
    box.fill = hover ? c.primaryHover : p.color(QPalette::Highlight);
  } else if (variant == QLatin1String("action")) {
    box.fill = hover ? c.actionHover : c.action;
  } else {
    box.fill = c.error;
  }
  if (look.state & QStyle::State_HasFocus) ringFilled(box, pushButtonText(look));
}

void outlinedButton(LookBox& box, const LookState& look) {
  const QColor link = look.palette.color(QPalette::Link);
  box.edge = look.colors.outline;
  box.edges = all(1);
  if (look.state & QStyle::State_On) {
    box.fill = look.colors.primaryChecked;
    box.edge = link;
  }
  if (look.state & QStyle::State_HasFocus) {
    box.edge = link;
    box.edges = all(2);
    box.padding = even(9, 19);
  }
}

void textButton(LookBox& box, const LookState& look) {
  // The ring replaces a border of the same width: no text is cut.
  box.edges = all(2);
  box.padding = even(4, 8);
  if (look.state & QStyle::State_HasFocus)
    box.edge =
        isNamed(look.widget, "taskDeleteButton") ? look.colors.error : look.palette.color(QPalette::Link);
}

// Joined into one segmented control: only the outer corners are rounded.
Qt::Edges joinedSides(const QWidget& button) {
  const QString segment = button.property("segment").toString();
  if (segment == QLatin1String("first")) return Qt::RightEdge;
  if (segment == QLatin1String("middle")) return Qt::LeftEdge | Qt::RightEdge;
  if (segment == QLatin1String("last")) return Qt::LeftEdge;
  return {};
}

// The larger buttons that float at a corner or open a list.
void namedButton(LookBox& box, const LookState& look) {
  const QWidget& w = look.widget;
  if (isNamed(w, "addTaskButton")) {
    box.radius = 16;
    box.padding = look.state & QStyle::State_HasFocus ? QMargins(12, 10, 16, 10) : QMargins(18, 16, 22, 16);
  } else if (isNamed(w, "addCourse")) {
    box.radius = 16;
    box.padding = even(14, 20);
  }
  // Seven narrow chips in a row, the same size with the focus on one.
  if (w.property("compact").toBool()) box.padding = even(8, 2);
}

}  // namespace

LookColors lookColors(const Theme& theme) {
  const ColorScheme& s = theme.scheme;
  const AppAccents& a = theme.accents;
  LookColors c{
      .primary = s.primary,
      .primaryHover = lerpColor(s.primary, s.onPrimary, 0.08),
      .primaryChecked = faded(s.primary, theme.isDark() ? 0.20 : 0.15),
      .primarySelection = faded(s.primary, 0.18),
      .outline = s.outline,
      .surfaceContainerLow = s.surfaceContainerLow,
      .surfaceContainerHighest = s.surfaceContainerHighest,
      .secondaryContainer = s.secondaryContainer,
      .onSecondaryContainer = s.onSecondaryContainer,
      .onSecondaryContainerFaint = faded(s.onSecondaryContainer, 0.12),
      .onSurfaceVariant = s.onSurfaceVariant,
      .onSurfaceVariantFaint = faded(s.onSurfaceVariant, 0.12),
      .action = a.action,
      .onAction = a.onAction,
      .actionHover = lerpColor(a.action, a.onAction, 0.08),
      .actionBorder = faded(a.action, 0.35),
      .tinted = lerpColor(s.surfaceContainer, a.action, theme.isDark() ? 0.16 : 0.08),
      .accentFaint = faded(a.accent, 0.12),
      .error = s.error,
      .onError = s.onError,
      .hover = faded(s.onSurface, 0.08),
      .scrollHandle = faded(s.outline, 0.6),
      .messageAction = theme.isDark() ? s.primaryContainer : a.accent,
      .course = {},
      .courseEdge = {},
  };
  for (int slot = 0; slot < kCourseColorCount; ++slot) {
    c.course[slot] = courseColor(slot);
    c.courseEdge[slot] = faded(courseColor(slot), 0.35);
  }
  return c;
}

LookBox pushButtonBox(const LookState& look) {
  const QString variant = variantOf(look.widget);
  LookBox box = filledBox(QColor(), 14);
  box.squareSides = joinedSides(look.widget);
  box.padding = even(10, 20);
  if (variant == QLatin1String("filled") || variant == QLatin1String("action") ||
      variant == QLatin1String("destructive")) {
    filledButton(box, variant, look);
  } else if (variant == QLatin1String("outlined")) {
    outlinedButton(box, look);
  } else if (variant == QLatin1String("text")) {
    textButton(box, look);
  } else if (variant == QLatin1String("picker")) {
    // A field that opens a picker: drawn as the text fields are, its own layout placing the parts.
    box.fill = look.palette.color(QPalette::Base);
    box.edge = look.palette.color(QPalette::Mid);
    box.edges = all(1);
    box.padding = {};
    if (look.state & QStyle::State_HasFocus) {
      box.edge = look.palette.color(QPalette::Highlight);
      box.edges = all(2);
    }
  } else if (variant == QLatin1String("choice")) {
    box.padding = even(10, 8);
    if (look.state & (QStyle::State_MouseOver | QStyle::State_HasFocus)) box.fill = look.colors.hover;
  }
  namedButton(box, look);
  return box;
}

QColor pushButtonText(const LookState& look) {
  const QWidget& w = look.widget;
  const QPalette& p = look.palette;
  if (isNamed(w, "taskDeleteButton") || isNamed(w, "removeSessionButton")) return look.colors.error;
  // The message bar is an inverted surface: its answers take a colour that stands out on it.
  if (insideNamed(w, "messageBar")) return look.colors.messageAction;
  const QString variant = variantOf(w);
  if (variant == QLatin1String("filled")) return p.color(QPalette::HighlightedText);
  if (variant == QLatin1String("outlined") || variant == QLatin1String("text"))
    return p.color(QPalette::Link);
  if (variant == QLatin1String("action")) return look.colors.onAction;
  if (variant == QLatin1String("destructive")) return look.colors.onError;
  if (variant == QLatin1String("choice")) return p.color(QPalette::Text);
  return p.color(QPalette::ButtonText);
}

bool pushButtonTextAtLeft(const QWidget& button) {
  const QString variant = variantOf(button);
  return variant == QLatin1String("choice") || variant == QLatin1String("picker");
}

QFont pushButtonFont(const QWidget& button, const QFont& font) {
  const QString variant = variantOf(button);
  QFont result = font;
  result.setFamilies({QString::fromLatin1(kTextFamily)});
  int size = 16;
  QFont::Weight weight = QFont::Bold;
  if (variant == QLatin1String("outlined")) size = 14;
  if (variant == QLatin1String("text")) {
    size = 14;
    weight = QFont::DemiBold;
  }
  if (variant == QLatin1String("choice")) {
    size = 15;
    weight = QFont::DemiBold;
  }
  if (button.property("compact").toBool()) size = 13;
  result.setPixelSize(size);
  result.setWeight(weight);
  return result;
}

LookBox toolButtonBox(const LookState& look) {
  const QWidget& w = look.widget;
  const bool focus = look.state & QStyle::State_HasFocus;
  const bool hover = look.state & QStyle::State_MouseOver;
  const QColor link = look.palette.color(QPalette::Link);
  if (insideNamed(w, "timelineTile")) {
    // The day's timeline: quiet answers in the tone of their tile, ringed thinly.
    LookBox box = filledBox(QColor(), 8);
    box.padding = even(2, 6);
    const QString tone = w.property("tone").toString();
    const QColor text = toolButtonText(look);
    if (hover && tone == QLatin1String("accent")) box.fill = look.colors.accentFaint;
    if (hover && tone == QLatin1String("muted")) box.fill = look.colors.onSurfaceVariantFaint;
    if (hover && tone == QLatin1String("current")) box.fill = look.colors.onSecondaryContainerFaint;
    if (focus && !tone.isEmpty()) {
      box.edge = text;
      box.edges = all(1);
    }
    return box;
  }
  if (isNamed(w, "previousSpan") || isNamed(w, "nextSpan")) {
    LookBox box = filledBox(look.palette.color(QPalette::AlternateBase), 20);
    box.padding = all(4);
    if (focus) {
      box.edge = link;
      box.edges = all(2);
    }
    return box;
  }
  // Icon buttons in the theme's colours rather than the toolkit's grey.
  LookBox box = edgedBox(QColor(), QColor(), 2, 12);
  box.padding = all(4);
  if (hover) box.fill = look.colors.hover;
  if (focus) box.edge = link;
  return box;
}

QColor toolButtonText(const LookState& look) {
  const QString tone = look.widget.property("tone").toString();
  if (insideNamed(look.widget, "timelineTile")) {
    if (tone == QLatin1String("accent")) return look.palette.color(QPalette::Link);
    if (tone == QLatin1String("muted")) return look.colors.onSurfaceVariant;
    if (tone == QLatin1String("current")) return look.colors.onSecondaryContainer;
  }
  return look.palette.color(QPalette::ButtonText);
}

LookBox fieldBox(const LookState& look) {
  const QPalette& p = look.palette;
  LookBox box = edgedBox(p.color(QPalette::Base), p.color(QPalette::Mid), 1, 14);
  box.padding = even(8, 12);
  // Drawn 2 px wide: the padding keeps the text still.
  if (look.state & QStyle::State_HasFocus) {
    box.edge = p.color(QPalette::Highlight);
    box.edges = all(2);
    box.padding = even(7, 11);
  }
  // A field in error: the error colour, as wide as the focus ring, which it beats.
  if (look.widget.property("error").toBool()) {
    box.edge = look.colors.error;
    box.edges = all(2);
    box.padding = even(7, 11);
  }
  return box;
}

namespace {

LookBox card(const QColor& fill, const QColor& edge, int radius) {
  return edgedBox(fill, edge, 1, radius);
}

// Focus rings of the cards a keyboard can move through.
void ringWhenFocused(LookBox& box, const LookState& look, const QColor& color) {
  if (!(look.state & QStyle::State_HasFocus)) return;
  box.edge = color;
  box.edges = all(2);
}

int courseSlot(const QWidget& widget) {
  const QVariant course = widget.property("course");
  if (!course.isValid()) return -1;
  const int slot = course.toInt();
  return slot >= 0 && slot < kCourseColorCount ? slot : -1;
}

// Entries edged in their course's colour: a class meeting all round, an exam's row on its left side.
std::optional<LookBox> courseEntry(const LookState& look, bool classMeeting) {
  const QWidget& w = look.widget;
  const QPalette& p = look.palette;
  const int slot = courseSlot(w);
  if (classMeeting) {
    if (w.property("empty").toBool()) return LookBox{};
    return card(p.color(QPalette::AlternateBase), slot < 0 ? QColor() : look.colors.courseEdge[slot], 16);
  }
  // After the course edges, which its focus ring replaces.
  LookBox row = edgedBox(p.color(QPalette::AlternateBase),
                         slot < 0 ? p.color(QPalette::Link) : look.colors.course[slot], 0, 10);
  row.edges.setLeft(3);
  ringWhenFocused(row, look, p.color(QPalette::Link));
  return row;
}

// Frames are asked at each paint and measure: the name and the surface are read once.
std::optional<LookBox> namedFrame(const LookState& look) {
  const QWidget& w = look.widget;
  const QPalette& p = look.palette;
  const LookColors& c = look.colors;
  const QString name = w.objectName();
  const QString surface = w.property("surface").toString();
  const auto is = [&name](const char* candidate) { return name == QLatin1String(candidate); };
  if (is("card") || surface == QLatin1String("card"))
    return card(p.color(QPalette::Base), p.color(QPalette::Mid), 24);
  // A highlighted card, tinted with the action colour.
  if (surface == QLatin1String("tinted")) return card(c.tinted, c.actionBorder, 24);
  if (is("taskCard") || is("courseCard")) {
    LookBox box = card(p.color(QPalette::Base), p.color(QPalette::Mid), 20);
    ringWhenFocused(box, look, p.color(is("taskCard") ? QPalette::Link : QPalette::Highlight));
    return box;
  }
  if (is("sessionCard")) {
    if (w.property("empty").toBool()) return LookBox{};
    return card(p.color(QPalette::AlternateBase), p.color(QPalette::Mid), 16);
  }
  if (is("editorRow")) {
    LookBox box = edgedBox(QColor(), QColor(), 1, 12);
    ringWhenFocused(box, look, p.color(QPalette::Highlight));
    return box;
  }
  if (is("capacityCheck")) return filledBox(c.surfaceContainerLow, 20);
  // The bottom sheet: rounded at the top only.
  if (is("bottomSheetPanel")) {
    LookBox panel = filledBox(c.surfaceContainerLow, 28);
    panel.roundTopOnly = true;
    return panel;
  }
  // The message bar: an inverted surface, so it stands out from the page under it.
  if (is("messageBar")) return filledBox(p.color(QPalette::Text), 12);
  // The session going on now stands out of the day's timeline.
  if (is("timelineTile"))
    return w.property("current").toBool() ? filledBox(c.secondaryContainer, 14) : LookBox{};
  if (is("classMeetingCard") || is("examOutlookRow")) return courseEntry(look, is("classMeetingCard"));
  return std::nullopt;
}

}  // namespace

bool isNamed(const QWidget& widget, const char* name) {
  return widget.objectName() == QLatin1String(name);
}

bool isComboList(const QWidget& widget) {
  return qobject_cast<const QAbstractItemView*>(&widget) && widget.parentWidget() &&
         widget.parentWidget()->inherits("QComboBoxPrivateContainer");
}

std::optional<LookBox> frameBox(const LookState& look) {
  // Labels are the most numerous frames and have no surface of their own (a pill's fill is its own).
  if (qobject_cast<const QLabel*>(&look.widget)) return std::nullopt;
  if (std::optional<LookBox> named = namedFrame(look)) return named;
  if (qobject_cast<const QPlainTextEdit*>(&look.widget)) return fieldBox(look);
  if (isComboList(look.widget)) {
    LookBox list =
        edgedBox(look.palette.color(QPalette::AlternateBase), look.palette.color(QPalette::Mid), 1, 0);
    list.padding = all(4);
    return list;
  }
  return std::nullopt;
}

}  // namespace orvane::ui
