#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyleOption>

#include "ui/cards/pill_tag.h"
#include "ui/label_style.h"
#include "ui/look_style.h"
#include "window_fixture.h"

namespace orvane {
namespace {

using testing::WindowFixture;

// What a label draws over a light surface, at its own size.
QImage drawn(QLabel& label) {
  label.adjustSize();
  QImage image(label.size(), QImage::Format_ARGB32);
  image.fill(QColor(240, 244, 238));
  label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// "rgba(r, g, b, a)", with `opacity` applied to the colour's own alpha.
QString cssColor(const QColor& color, double opacity = 1.0) {
  return QStringLiteral("rgba(%1, %2, %3, %4)")
      .arg(color.red())
      .arg(color.green())
      .arg(color.blue())
      .arg(color.alphaF() * opacity, 0, 'f', 3);
}

// The same label as a style sheet it replaces would draw it.
QLabel* sheetDrawn(QWidget* parent, const QString& text, const QFont& font, const QColor& color,
                   double opacity, int radius, int vertical, int horizontal) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(
      QStringLiteral("QLabel { color: %1; background: %2; border-radius: %3px; padding: %4px %5px; }")
          .arg(cssColor(color), cssColor(color, opacity))
          .arg(radius)
          .arg(vertical)
          .arg(horizontal));
  label->setFont(font);
  return label;
}

TEST(LookStyle, FilledPaddedLabelsAreDrawnAsTheirStyleSheetsWere) {
  WindowFixture f;
  struct Case {
    QString text;
    int pixelSize;
    QColor color;
    double opacity;
    int radius;
    int vertical;
    int horizontal;
  };
  const Case cases[] = {
      {QStringLiteral("Done"), 11, QColor(0x0F, 0x76, 0x4C), 0.14, 9, 2, 8},
      {QStringLiteral("At risk"), 12, QColor(0xBA, 0x1A, 0x1A), 0.16, 8, 1, 8},
      {QStringLiteral("CLASS"), 11, QColor(0x7B, 0xB6, 0xF5), 0.14, 40, 2, 8},  // corners too big: square
      {QStringLiteral("AB"), 16, QColor(0xF5, 0xB9, 0x4F), 0.18, 22, 0, 0},
  };
  for (const Case& c : cases) {
    QFont font = f.scope->theme().text.labelSmall.font;
    font.setPixelSize(c.pixelSize);
    font.setBold(true);
    QLabel* reference =
        sheetDrawn(f.window.get(), c.text, font, c.color, c.opacity, c.radius, c.vertical, c.horizontal);
    QLabel styled(c.text, f.window.get());
    ui::styleFill(styled, c.color, c.opacity, c.radius);
    ui::styleText(styled, font, c.color);
    ui::padLabel(styled, c.vertical, c.horizontal);
    reference->show();
    styled.show();
    EXPECT_EQ(drawn(styled), drawn(*reference)) << c.text.toStdString();
    delete reference;
  }
}

TEST(LookStyle, APillTagIsDrawnAsItsStyleSheetWas) {
  WindowFixture f;
  const QFont font = f.scope->theme().text.labelSmall.font;
  QFont bold = font;
  bold.setBold(true);
  const QColor color = f.scope->theme().scheme.primary;
  // Given its tag before it has a parent and is first styled, as cards give theirs.
  ui::PillTag tag;
  tag.setTag(QStringLiteral("Done"), color, font);
  tag.setParent(f.window.get());
  tag.show();
  QLabel* reference = sheetDrawn(f.window.get(), QStringLiteral("Done"), bold, color, 0.14,
                                 (QFontMetrics(bold).height() + 4) / 2, 2, 8);
  reference->show();
  EXPECT_EQ(drawn(tag).size(), drawn(*reference).size());
  EXPECT_EQ(drawn(tag), drawn(*reference));
  delete reference;
}

// A dialog's buttons are made by its button box, and so polished, before they are given their kind.
TEST(LookStyle, AButtonGivenItsKindAfterItsFirstPolishTakesTheKindsFontAndSize) {
  WindowFixture f;
  QPushButton button(QStringLiteral("Cancel"), f.window.get());
  button.ensurePolished();
  const QSize plain = button.sizeHint();
  button.setProperty("variant", QStringLiteral("text"));
  EXPECT_EQ(button.font().pixelSize(), 14);
  EXPECT_EQ(button.font().weight(), QFont::DemiBold);
  EXPECT_LT(button.sizeHint().height(), plain.height());
}

// What grows around a control when it takes the focus stays inside it: nothing beside it moves.
TEST(LookStyle, TheFocusRingLeavesEveryControlItsSize) {
  WindowFixture f;
  for (const char* variant :
       {"", "filled", "outlined", "text", "action", "destructive", "picker", "choice"}) {
    QPushButton button(QStringLiteral("Connect"), f.window.get());
    button.setProperty("variant", QString::fromLatin1(variant));
    button.show();
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    const QSize resting = button.style()->sizeFromContents(QStyle::CT_PushButton, &option, text, &button);
    option.state |= QStyle::State_HasFocus;
    EXPECT_EQ(button.style()->sizeFromContents(QStyle::CT_PushButton, &option, text, &button), resting)
        << variant;
  }
}

}  // namespace
}  // namespace orvane
