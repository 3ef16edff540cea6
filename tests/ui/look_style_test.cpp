#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>

#include "ui/cards/pill_tag.h"
#include "ui/label_style.h"
#include "ui/look_style.h"
#include "ui/style_sheet.h"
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

// The same label as the style sheet it replaces would draw it.
QLabel* sheetDrawn(QWidget* parent, const QString& text, const QFont& font, const QColor& color,
                   double opacity, int radius, int vertical, int horizontal) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(
      QStringLiteral("QLabel { color: %1; background: %2; border-radius: %3px; padding: %4px %5px; }")
          .arg(ui::cssColor(color), ui::cssColor(color, opacity))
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

}  // namespace
}  // namespace orvane
