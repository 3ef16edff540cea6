/*
 * Paints a notification card off screen and stores it as a PNG. Writing converts the strings for
 * Qt, has the card drawn and saves it under one fixed name, so each picture replaces the one
 * before. Header, title and body share one helper, which wraps the text to a box and draws it line
 * by line.
 */
#include "platform/painted_notification_artwork.h"

#include <QPainter>
#include <QSaveFile>
#include <QTextLayout>

namespace orvane::platform {
namespace {

constexpr QSize kCanvas{600, 260};

struct TextBox {
  QPointF topLeft;
  qreal width;
  int maxLines;
};

QFont artworkFont(const std::string& family, int pixelSize, int weight, qreal letterSpacing = 0) {
  QFont font(QString::fromStdString(family));
  font.setPixelSize(pixelSize);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  return font;
}

// The lines of `text` wrapped to the box's width; the last one allowed ends in "…" when text remains.
QStringList wrappedLines(const QString& text, const QFont& font, const TextBox& box) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(box.width);
    // On the last line allowed, all the remaining text is taken, not one line's worth, so that
    // eliding can tell whether it fits. With maxLines 2, that is the pass where one line is
    // already stored. A maxLines of 0 would never match and so set no limit.
    if (lines.size() + 1 == box.maxLines) {
      lines << QFontMetricsF(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, box.width);
      break;
    }
    lines << text.mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  return lines;
}

void drawText(QPainter& painter, const QString& text, const QFont& font, const QColor& color,
              const TextBox& box) {
  const QFontMetricsF metrics(font);
  painter.setFont(font);
  painter.setPen(color);
  // Text is drawn from its baseline, so the first line starts one ascent below the box's top.
  QPointF baseline = box.topLeft + QPointF(0, metrics.ascent());
  for (const QString& line : wrappedLines(text, font, box)) {
    painter.drawText(baseline, line);
    baseline.ry() += metrics.lineSpacing();
  }
}

}  // namespace

QImage drawNotificationArtwork(const QString& title, const QString& body,
                               const NotificationPalette& palette) {
  const QColor accent = QColor::fromRgba(palette.accentColor);
  const QColor text = QColor::fromRgba(palette.textColor);
  QImage image(kCanvas, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels; clearing them keeps the corners outside the rounded card
  // transparent.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(palette.backgroundColor));
  painter.drawRoundedRect(QRectF(QPointF(0, 0), kCanvas), 32, 32);
  painter.setBrush(accent);
  painter.drawEllipse(QPointF(526, 72), 42, 42);

  const QString header =
      QStringLiteral("ORVANE STUDY  /  ") + QString::fromStdString(palette.paletteName).toUpper();
  drawText(painter, header, artworkFont(palette.fontFamily, 16, 800, 1.2), accent, {{42, 42}, 460, 1});
  // 42 + 516 = 558, which leaves the left margin's 42 pixels free on the right of the 600-pixel
  // canvas too.
  drawText(painter, title, artworkFont(palette.fontFamily, 31, 800), text, {{42, 86}, 516, 2});
  if (!body.isEmpty()) {
    QColor faded = text;
    // Scales the colour's own alpha: 1.0 becomes 0.72, 0.5 becomes 0.36.
    faded.setAlphaF(text.alphaF() * 0.72f);
    drawText(painter, body, artworkFont(palette.fontFamily, 20, 400), faded, {{42, 188}, 516, 2});
  }
  return image;
}

std::filesystem::path PaintedNotificationArtwork::write(const std::string& title, const std::string& body,
                                                        const NotificationPalette& palette) {
  const std::filesystem::path path = dataDir_ / kNotificationArtworkFileName;
  const QImage image =
      drawNotificationArtwork(QString::fromStdString(title), QString::fromStdString(body), palette);
  // QSaveFile replaces the earlier picture only once the new one is completely on disk.
  QSaveFile file(QString::fromStdString(path.string()));
  // Stops at the first step that fails; without a successful commit the earlier picture stays in
  // place.
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
    throw std::runtime_error(file.errorString().toStdString());
  return path;
}

}  // namespace orvane::platform
