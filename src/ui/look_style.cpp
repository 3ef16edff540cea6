/*
 * Lays the application's look over the desktop's own style: LookStyle answers the drawing and
 * measuring calls it has rules for and passes the rest to the base style. Both kinds of call build
 * their boxes from the same rule functions, so the room a widget is given matches what is painted
 * in it. Drawing uses the widget's real state, while measuring leaves the focus out so that
 * layouts hold still. applyLook comes first, as it installs the style and gives it the theme's
 * colours, and is called again for a new theme. The helpers at the end store dynamic properties on
 * widgets, which the style reads back when it polishes, measures or draws.
 */
#include "ui/look_style.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QWidget>

#include "ui/embedded_assets.h"
#include "ui/look_box.h"
#include "ui/look_controls.h"
#include "ui/text_styles.h"
#include "ui/theme.h"

namespace orvane::ui {

namespace {

// Keys of the dynamic properties: styleFill writes the first two for drawSurface, and padLabel
// writes the third for subElementRect.
const char* const kFillColor = "orvaneFill";
const char* const kFillRadius = "orvaneFillRadius";
const char* const kPadding = "orvanePadding";
// The drop-down's room at a combo box's right, and the arrow drawn in it.
constexpr int kDropDownWidth = 20;
constexpr int kDropDownArrow = 18;

// Handed out by reference so that installLookStyle can fill it. It is null until then, and null
// again once the style is deleted.
QPointer<LookStyle>& installed() {
  // The application owns its style: the pointer clears with it.
  static QPointer<LookStyle> style;
  return style;
}

// The line edit inside a spin box or an editable combo box: its container draws the field.
bool insideField(const QWidget* widget) {
  // A null widget ends as a null parent, which both casts turn into false. Just the direct parent
  // counts, not a field further up.
  const QWidget* parent = widget ? widget->parentWidget() : nullptr;
  return qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent);
}

void setTextColor(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
  // A palette is read by the widget's current group, so a colour set for one group alone would be
  // lost when the window goes inactive or the widget is disabled.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, role, color);
}

// Lays out the icon and the text itself, from the left edge of the rectangle it is given, because
// the base style's push button label is centred. The caller has already taken the box's edges and
// padding off that rectangle and put the text colour in the palette.
void drawLabelAtLeft(const QStyleOptionButton& button, QPainter& painter, const QStyle& style) {
  QRect text = button.rect;
  if (!button.icon.isNull()) {
    const QRect icon(QPoint(text.left(), text.top() + (text.height() - button.iconSize.height()) / 2),
                     button.iconSize);
    const QIcon::Mode mode = button.state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled;
    button.icon.paint(&painter, icon, Qt::AlignCenter, mode);
    // QRect's right is the last pixel inside, hence the 1 before the gap of 4: an icon 24 wide at
    // 20 ends at 43, and the text starts at 48.
    text.setLeft(icon.right() + 1 + 4);
  }
  style.drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, button.palette,
                     button.state & QStyle::State_Enabled, button.text, QPalette::ButtonText);
}

// The pages' ground: a scroll area and what it scrolls are drawn in the window's colour even over a card
// or a dialog, unless named to show what is behind them. What it scrolls takes the area's colour.
void polishGround(QWidget& widget) {
  auto* area = qobject_cast<QScrollArea*>(&widget);
  if (!area) return;
  const bool clear = isNamed(widget, "taskEditorScroll") || isNamed(widget, "meetingScroll");
  if (clear) {
    // The viewport would otherwise paint its own ground over the card or dialog behind it.
    area->viewport()->setAutoFillBackground(false);
    return;
  }
  // A widget with no background role of its own takes its parent's, which is how this one call
  // reaches what lies inside the area.
  area->setBackgroundRole(QPalette::Window);
  area->setAutoFillBackground(true);
}

// Makes the application's style the LookStyle, once.
void installLookStyle() {
  // A later call must not wrap the style again, since the constructor builds on whatever style the
  // application has at that moment.
  if (installed()) return;
  installed() = new LookStyle;
  QApplication::setStyle(installed());
}

}  // namespace

// The base is a new instance made from the current style's name. QProxyStyle takes ownership of
// its base, and the application may delete the style being replaced, so the running instance can't
// be shared.
LookStyle::LookStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

// Changes the stored colours and repaints nothing; applyLook does that afterwards.
void LookStyle::setTheme(const Theme& theme) {
  colors_ = lookColors(theme);
}

// The result holds references to the widget, to the option's palette and to colors_, so it must
// not outlive the call that received the option.
LookState LookStyle::lookOf(const QWidget& widget, const QStyleOption& option) const {
  return LookState{widget, option.state, option.palette, colors_};
}

// The state to measure with. A focused task card has an edge of 2 pixels instead of 1 and no
// padding that gives way, so measuring it with the focus would shift its contents by a pixel each
// time the focus came or went.
LookState LookStyle::restingLookOf(const QWidget& widget, const QStyleOption& option) const {
  return LookState{widget, option.state & ~State_HasFocus, option.palette, colors_};
}

void LookStyle::polish(QWidget* widget) {
  // The base style goes first, so that the settings below have the last word.
  QProxyStyle::polish(widget);
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->setFont(pushButtonFont(*button, button->font()));
    // Without this attribute Qt doesn't repaint the button as the pointer enters and leaves, and
    // the hover fills would not follow it.
    button->setAttribute(Qt::WA_Hover);
    // Catches later changes of the properties that pick the font. Polishing again is harmless
    // here: installing the same filter twice moves it instead of adding a second one.
    button->installEventFilter(this);
  } else if (qobject_cast<QToolButton*>(widget)) {
    widget->setAttribute(Qt::WA_Hover);
  } else if (qobject_cast<QDialog*>(widget)) {
    widget->setBackgroundRole(QPalette::Base);
    widget->setAutoFillBackground(true);
  }
  if (auto* label = qobject_cast<QLabel*>(widget); label && isNamed(*label, "dialogTitle")) {
    QFont font = label->font();
    font.setFamilies({QString::fromLatin1(kDisplayFamily)});
    font.setPixelSize(24);
    label->setFont(font);
  }
  // A frame measures its edges again itself once polished.
  if (auto* frame = qobject_cast<QFrame*>(widget)) {
    // drawSurface fills the whole rectangle of a line, so its thickness has to be held to one
    // pixel here.
    if (frame->frameShape() == QFrame::HLine) frame->setMaximumHeight(1);
    if (frame->frameShape() == QFrame::VLine) frame->setMaximumWidth(1);
  }
  polishGround(*widget);
}

// The font is set while polishing, not while drawing, so a button whose kind changes later needs
// it chosen again. The event is passed on in either case.
bool LookStyle::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::DynamicPropertyChange) {
    const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && (name == "variant" || name == "compact")) {
      button->setFont(pushButtonFont(*button, button->font()));
      button->update();
    }
  }
  return QProxyStyle::eventFilter(watched, event);
}

void LookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  switch (element) {
    // The line edit of a spin box or combo box paints nothing, or a second field would appear
    // inside the one its container draws.
    case PE_PanelLineEdit:
      if (widget && !insideField(widget))
        paintBox(*painter, option->rect, fieldBox(lookOf(*widget, *option)));
      return;
    // Left empty because the panel's box already includes the edge.
    case PE_FrameLineEdit:
      return;
    case PE_IndicatorRadioButton:
      paintRadioIndicator(*painter, *option, colors_);
      return;
    case PE_PanelTipLabel:
      painter->fillRect(option->rect, option->palette.color(QPalette::ToolTipBase));
      return;
    default:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

// Each branch takes one kind of element and returns; whatever matches none, or comes with an
// option of another type, reaches the base style at the end. Options are const, so branches that
// change a colour work on a copy.
void LookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
  if (element == CE_PushButton && widget) {
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
      drawPushButton(*button, *painter, *widget);
      return;
    }
  }
  // drawSurface may paint a fill and still answer false. The base style then draws the frame over
  // that fill.
  if (element == CE_ShapedFrame && widget && drawSurface(*option, *painter, *widget)) return;
  if (drawComboListRow(element, *option, *painter, widget)) return;
  if (element == CE_ComboBoxLabel && widget) {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    // An editable combo box shows its text in its own line edit, so this label is for the fixed
    // kind.
    if (combo && !combo->editable) {
      drawComboBoxLabel(*combo, *painter, *widget);
      return;
    }
  }
  if (element == CE_ProgressBar && widget && isNamed(*widget, "weekProgress")) {
    if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option)) {
      paintProgress(*painter, *bar, colors_);
      return;
    }
  }
  // The focus shows in the text: the label is drawn by the base style from a copy whose text
  // colour is the highlight.
  if (element == CE_RadioButtonLabel && (option->state & State_HasFocus)) {
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
      QStyleOptionButton label = *button;
      setTextColor(label.palette, QPalette::WindowText, option->palette.color(QPalette::Highlight));
      QProxyStyle::drawControl(element, &label, painter, widget);
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

// Tells the caller whether the frame is finished. True keeps the base style from drawing its own
// frame on top.
bool LookStyle::drawSurface(const QStyleOption& option, QPainter& painter, const QWidget& widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
  if (frame && (frame->frameShape == QFrame::HLine || frame->frameShape == QFrame::VLine)) {
    painter.fillRect(option.rect, option.palette.color(QPalette::Mid));
    return true;
  }
  // A box with no colours counts too: an empty session card gets a default LookBox, paints nothing
  // and still returns true. Just a missing box goes on to the fill below.
  if (const std::optional<LookBox> box = frameBox(lookOf(widget, option))) {
    paintBox(painter, widget.rect(), *box);
    return true;
  }
  const QVariant fill = widget.property(kFillColor);
  if (fill.isValid())
    // The whole widget: the frame's rectangle leaves out the contents margins.
    paintBox(painter, widget.rect(), filledBox(fill.value<QColor>(), widget.property(kFillRadius).toInt()));
  return false;
}

// A combo box's list, whichever way the desktop's style draws its rows: the chosen one tinted, in the
// text's colour.
bool LookStyle::drawComboListRow(ControlElement element, const QStyleOption& option, QPainter& painter,
                                 const QWidget* widget) const {
  // Rows drawn as list items arrive with the view as their widget, so the view's parent tells a
  // combo box's list from other lists.
  if (element == CE_ItemViewItem && widget && isComboList(*widget)) {
    if (const auto* row = qstyleoption_cast<const QStyleOptionViewItem*>(&option)) {
      QStyleOptionViewItem tinted = *row;
      tintChosenRow(tinted.palette);
      QProxyStyle::drawControl(element, &tinted, &painter, widget);
      return true;
    }
  }
  // Styles that show the list as a menu pass the combo box itself as the widget.
  if (element == CE_MenuItem && qobject_cast<const QComboBox*>(widget)) {
    if (const auto* row = qstyleoption_cast<const QStyleOptionMenuItem*>(&option)) {
      QStyleOptionMenuItem tinted = *row;
      tintChosenRow(tinted.palette);
      QProxyStyle::drawControl(element, &tinted, &painter, widget);
      return true;
    }
  }
  return false;
}

// The selection colour is a translucent primary, so the usual highlighted text, meant for solid
// primary, is replaced by the normal text colour. The disabled group keeps its colours.
void LookStyle::tintChosenRow(QPalette& palette) const {
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight, colors_.primarySelection);
    palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
  }
}

// The order is box, then label: the rules give the box, paintBox draws it, and the label goes into
// what the edges and padding leave. Asking the base style for the label alone leaves out its own
// button panel.
void LookStyle::drawPushButton(const QStyleOptionButton& button, QPainter& painter,
                               const QWidget& widget) const {
  const LookState look = lookOf(widget, button);
  const LookBox box = pushButtonBox(look);
  paintBox(painter, button.rect, box);
  QStyleOptionButton label = button;
  // Edges and padding trade places so that the text stays put: a filled button has 0 + 20 pixels
  // at the left at rest, and 6 + 14 with the focus ring.
  label.rect = box.contents(button.rect);
  setTextColor(label.palette, QPalette::ButtonText, pushButtonText(look));
  if (pushButtonTextAtLeft(widget))
    drawLabelAtLeft(label, painter, *this);
  else
    QProxyStyle::drawControl(CE_PushButtonLabel, &label, &painter, &widget);
}

void LookStyle::drawToolButton(const QStyleOptionToolButton& button, QPainter& painter,
                               const QWidget& widget) const {
  const LookState look = lookOf(widget, button);
  const LookBox box = toolButtonBox(look);
  paintBox(painter, button.rect, box);
  QStyleOptionToolButton label = button;
  label.rect = box.contents(button.rect);
  setTextColor(label.palette, QPalette::ButtonText, toolButtonText(look));
  QProxyStyle::drawControl(CE_ToolButtonLabel, &label, &painter, &widget);
  // The arrow below is for buttons that open a menu.
  if (!(button.features & QStyleOptionToolButton::HasMenu)) return;
  const int indicator = pixelMetric(PM_MenuButtonIndicator, &button, &widget);
  const QRect& r = button.rect;
  // For any indicator size the arrow ends two pixels short of the right and bottom edges. With 12
  // in a button spanning 0 to 99 it starts at 99 + 5 - 12 = 92, is 6 wide and ends at 97.
  // visualRect mirrors it for right-to-left layouts.
  label.rect =
      visualRect(button.direction, r,
                 QRect(r.right() + 5 - indicator, r.bottom() + 5 - indicator, indicator - 6, indicator - 6));
  QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &label, &painter, &widget);
}

// Draws the field and its arrow. The text is a separate element, CE_ComboBoxLabel, which
// drawControl handles.
void LookStyle::drawComboBox(const QStyleOptionComboBox& combo, QPainter& painter,
                             const QWidget& widget) const {
  paintBox(painter, combo.rect, fieldBox(lookOf(widget, combo)));
  // Drawn by the style from the icon font: no image file to point a rule at.
  const QRect dropDown = subControlRect(CC_ComboBox, &combo, SC_ComboBoxArrow, &widget);
  // The centre of a room from 0 to 19 is 9 in whole pixels; 8 less starts the arrow at 1 and ends
  // it at 18, one pixel clear on both sides.
  const QRect arrow(dropDown.center() - QPoint(kDropDownArrow / 2 - 1, kDropDownArrow / 2 - 1),
                    QSize(kDropDownArrow, kDropDownArrow));
  materialIcon(QStringLiteral("expand_more"), false, colors_.onSurfaceVariant, kDropDownArrow)
      .paint(&painter, arrow);
}

void LookStyle::drawComboBoxLabel(const QStyleOptionComboBox& combo, QPainter& painter,
                                  const QWidget& widget) const {
  // Already mirrored for right-to-left layouts and measured without the focus, so the text doesn't
  // move when the ring appears.
  QRect text = subControlRect(CC_ComboBox, &combo, SC_ComboBoxEditField, &widget);
  if (!combo.currentIcon.isNull()) {
    const QIcon::Mode mode = combo.state & State_Enabled ? QIcon::Normal : QIcon::Disabled;
    const QRect icon = alignedRect(combo.direction, Qt::AlignLeft | Qt::AlignVCenter, combo.iconSize, text);
    combo.currentIcon.paint(&painter, icon, Qt::AlignCenter, mode);
    constexpr int kIconSpacing = 6;
    // The text makes way for the icon on the side where reading starts: an icon 16 wide moves it
    // by 22 pixels, to the left in a right-to-left layout.
    text.translate((combo.direction == Qt::RightToLeft ? -1 : 1) * (combo.iconSize.width() + kIconSpacing),
                   0);
  }
  drawItemText(&painter, text, visualAlignment(combo.direction, Qt::AlignLeft | Qt::AlignVCenter),
               combo.palette, combo.state & State_Enabled, combo.currentText, QPalette::Text);
}

void LookStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
  // The box rules read the widget's name and properties, so without a widget these three kinds are
  // left to the base style.
  if (widget) {
    if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
      drawToolButton(*button, *painter, *widget);
      return;
    }
    if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
      drawComboBox(*combo, *painter, *widget);
      return;
    }
    // The box is all there is to draw: the number belongs to the line edit inside, and
    // subControlRect gives the step buttons no room.
    if (control == CC_SpinBox) {
      paintBox(*painter, option->rect, fieldBox(lookOf(*widget, *option)));
      return;
    }
  }
  // Other controls share this option type, a dial for one, so the control is checked as well and
  // the rest go on to the base style.
  if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
    if (control == CC_ScrollBar) {
      paintScrollBar(*painter, *slider, colors_);
      return;
    }
    if (control == CC_Slider) {
      paintSlider(*painter, *slider, colors_);
      return;
    }
  }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// Tells Qt where the parts of a control lie, for layout and for the mouse. The rectangles must
// agree with the painting methods, which is why scroll bars and sliders go through the same
// functions their painters use.
QRect LookStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const {
  const QRect& r = option->rect;
  if (control == CC_ComboBox && widget) {
    const LookBox box = fieldBox(restingLookOf(*widget, *option));
    switch (part) {
      case SC_ComboBoxFrame:
        return r;
      case SC_ComboBoxEditField:
        // In a combo box spanning 0 to 199 the edge of 1 and padding of 12 leave 13 to 186, and
        // the drop-down's room cuts that to 166.
        return visualRect(option->direction, r, box.contents(r).adjusted(0, 0, -kDropDownWidth, 0));
      case SC_ComboBoxArrow:
        // Inside the edge but over the padding: in the same box the arrow's room runs from 179 to
        // 198, leaving pixel 199 to the edge.
        return visualRect(option->direction, r,
                          QRect(r.right() - box.edges.right() - kDropDownWidth + 1, r.top() + box.edges.top(),
                                kDropDownWidth, r.height() - box.edges.top() - box.edges.bottom()));
      default:
        break;
    }
  }
  // A spin box here has no buttons: the field is all of it.
  if (control == CC_SpinBox && widget) {
    if (part == SC_SpinBoxFrame) return r;
    if (part == SC_SpinBoxEditField) return fieldBox(restingLookOf(*widget, *option)).contents(r);
    // Empty rectangles leave the step buttons no place to be clicked.
    if (part == SC_SpinBoxUp || part == SC_SpinBoxDown) return {};
  }
  if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
    if (control == CC_ScrollBar) return scrollBarPart(*slider, part);
    // sliderPart answers other parts with an empty rectangle, so they are kept for the base style.
    if (control == CC_Slider && (part == SC_SliderGroove || part == SC_SliderHandle))
      return sliderPart(*slider, part);
  }
  // The whole button is one target, including the corner where the menu arrow is drawn.
  if (control == CC_ToolButton && part == SC_ToolButton) return r;
  return QProxyStyle::subControlRect(control, option, part, widget);
}

// QFrame takes its frame widths from the contents rectangle given here, which is how the edges and
// padding of a card keep its layout off the border.
QRect LookStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
  if (element == SE_ShapedFrameContents && widget) {
    // Padding set by padLabel comes before the rules. Labels have no box in frameBox, so this is
    // how a label gets any.
    if (const QVariant padding = widget->property(kPadding); padding.isValid())
      return option->rect.marginsRemoved(padding.value<QMargins>());
    if (const std::optional<LookBox> box = frameBox(restingLookOf(*widget, *option)))
      return option->rect - box->room();
  }
  // Inside a spin box or combo box the container has already taken off the edges and padding;
  // taking them off again would squeeze the text.
  if (element == SE_LineEditContents && widget)
    return insideField(widget) ? option->rect
                               : fieldBox(restingLookOf(*widget, *option)).contents(option->rect);
  return QProxyStyle::subElementRect(element, option, widget);
}

// The reverse of LookBox::contents: it adds the room that drawing later takes away. Both must use
// the same box rule, or texts are cut or float in spare space.
QSize LookStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                  const QWidget* widget) const {
  if (!widget) return QProxyStyle::sizeFromContents(type, option, contents, widget);
  // Contents of 60 by 20 in a plain filled button, with 20 pixels at each side and 10 above and
  // below, give 100 by 40.
  const auto grown = [&](const LookBox& box, QSize size) { return size.grownBy(box.room()); };
  switch (type) {
    case CT_PushButton:
      return grown(pushButtonBox(restingLookOf(*widget, *option)), contents);
    case CT_ToolButton:
      // Three pixels more each way, as the toolkit has always measured a styled tool button.
      return grown(toolButtonBox(restingLookOf(*widget, *option)), contents + QSize(3, 3));
    case CT_LineEdit:
      // Its container adds the field's room, so none is added here.
      return insideField(widget) ? contents : grown(fieldBox(restingLookOf(*widget, *option)), contents);
    case CT_ComboBox:
      // The drop-down's room, and two pixels the label keeps from it.
      return grown(fieldBox(restingLookOf(*widget, *option)), contents + QSize(kDropDownWidth + 2, 0));
    case CT_SpinBox:
      return grown(fieldBox(restingLookOf(*widget, *option)), contents);
    case CT_ScrollBar: {
      const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
      const bool across = bar && bar->orientation == Qt::Horizontal;
      // The bar's thickness is fixed while its length is kept as asked.
      return across ? QSize(contents.width(), kScrollBarWidth) : QSize(kScrollBarWidth, contents.height());
    }
    case CT_RadioButton:
      // The circle and its gap go beside the text, and the height never falls below the circle's,
      // or a small font would cut it.
      return QSize(
          contents.width() + kRadioIndicator + pixelMetric(PM_RadioButtonLabelSpacing, option, widget),
          std::max(contents.height(), kRadioIndicator));
    default:
      return QProxyStyle::sizeFromContents(type, option, contents, widget);
  }
}

// Gives Qt the constants the painters use, so that the sizes it lays out by fit what is drawn. A
// number changed in one place alone would part the two.
int LookStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  switch (metric) {
    case PM_ScrollBarExtent:
      return kScrollBarWidth;
    case PM_ScrollBarSliderMin:
      return kScrollHandleMinimum;
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
      return kRadioIndicator;
    case PM_SliderControlThickness:
    case PM_SliderLength:
      return kSliderHandle;
    case PM_ToolTipLabelFrameWidth:
      return 6;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

int LookStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* answer) const {
  switch (hint) {
    case SH_DialogButtonLayout:
      // Cancel before OK, whatever the desktop.
      return QDialogButtonBox::GnomeLayout;
    case SH_ComboBox_PopupFrameStyle:
      // The list draws its own edge.
      return QFrame::NoFrame;
    default:
      return QProxyStyle::styleHint(hint, option, widget, answer);
  }
}

// Maps the theme onto the palette roles as the rules read them: Base fills cards and fields,
// AlternateBase the surfaces raised on them, Mid the quiet edges, Highlight is the primary colour
// and Link the accent. Giving a role another colour changes every rule that reads it.
QPalette paletteFor(const Theme& theme) {
  const ColorScheme& s = theme.scheme;
  QPalette p;
  p.setColor(QPalette::Window, s.surface);
  p.setColor(QPalette::WindowText, s.onSurface);
  p.setColor(QPalette::Base, s.surfaceContainer);
  p.setColor(QPalette::AlternateBase, s.surfaceContainerHigh);
  p.setColor(QPalette::Text, s.onSurface);
  // The alpha of 166 out of 255 makes the hint text about 65% opaque.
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
  // Must come after the plain calls above: setColor without a group writes all three groups and
  // would overwrite these.
  p.setColor(QPalette::Disabled, QPalette::Text, s.onSurfaceVariant);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, s.onSurfaceVariant);
  p.setColor(QPalette::Disabled, QPalette::WindowText, s.onSurfaceVariant);
  return p;
}

// Needs a QApplication. The style must exist before it can take the theme, and it takes the theme
// before the palette changes, so that repaints caused by the palette already find the new colours.
void applyLook(const Theme& theme) {
  installLookStyle();
  installed()->setTheme(theme);
  QApplication::setPalette(paletteFor(theme));
  // Colours the palette has no role for are read when drawing: everything is drawn again.
  for (QWidget* widget : QApplication::allWidgets()) widget->update();
}

void setLookProperty(QWidget& widget, const char* name, const QVariant& value) {
  // An equal value stops here, so setting the same property again costs no new polish or layout.
  if (widget.property(name) == value) return;
  widget.setProperty(name, value);
  // Not polished yet, it will be with the property as it is now.
  if (!widget.testAttribute(Qt::WA_WState_Polished)) return;
  // Fonts, backgrounds and line limits are set while polishing, so the widget has to go through it
  // again to be treated by its new property.
  widget.style()->unpolish(&widget);
  widget.style()->polish(&widget);
  // A surface's edges are its frame: measured again for its new kind.
  if (auto* frame = qobject_cast<QFrame*>(&widget)) frame->setFrameStyle(frame->frameStyle());
  // The new kind may need another size, so the layout is asked again as well as the painting.
  widget.updateGeometry();
  widget.update();
}

// Keeps the colour with its opacity already applied, for drawSurface to paint behind the frame. A
// fill takes no room, so a repaint is enough and nothing is measured again.
void styleFill(QWidget& widget, const QColor& color, double opacity, int radius) {
  const QColor fill = faded(color, opacity);
  // A widget without these properties reads as an invalid colour and a radius of 0.
  if (widget.property(kFillColor).value<QColor>() == fill && widget.property(kFillRadius).toInt() == radius)
    return;
  widget.setProperty(kFillColor, fill);
  widget.setProperty(kFillRadius, radius);
  widget.update();
}

// The padding acts through the label's frame: 4 and 10 make the frame 4 pixels thick above and
// below and 10 at the sides.
void padLabel(QLabel& label, int vertical, int horizontal) {
  const QMargins padding(horizontal, vertical, horizontal, vertical);
  // A label with no padding yet reads as all zeros, so asking for zero leaves it without the
  // property.
  if (label.property(kPadding).value<QMargins>() == padding) return;
  label.setProperty(kPadding, QVariant::fromValue(padding));
  // Measures the frame again.
  label.setFrameStyle(label.frameStyle());
}

}  // namespace orvane::ui
