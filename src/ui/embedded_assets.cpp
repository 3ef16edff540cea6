#include "ui/embedded_assets.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QSvgRenderer>
#include <optional>

namespace orvane::ui {

void loadEmbeddedFonts() {
  QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")});
  // Stored uncompressed, each is handed over where it lies in the program, without a copy.
  while (fonts.hasNext())
    QFontDatabase::addApplicationFontFromData(QResource(fonts.next()).uncompressedData());
}

namespace {

QPixmap renderIcon(QSvgRenderer& renderer, const QColor& color, int size, int scale) {
  QPixmap pixmap(size * scale, size * scale);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  // The glyphs are black shapes; keep their coverage and paint it in the wanted colour.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(pixmap.rect(), color);
  painter.end();
  pixmap.setDevicePixelRatio(scale);
  return pixmap;
}

}  // namespace

QIcon materialIcon(const QString& name, bool filled, const QColor& color, int size) {
  const QString path = QStringLiteral(":/icons/%1/%2.svg")
                           .arg(filled ? QStringLiteral("filled") : QStringLiteral("outlined"), name);
  QIcon icon;
  // Read once for both scales, and only when a scale is not drawn yet.
  std::optional<QSvgRenderer> renderer;
  for (const int scale : {1, 2}) {
    // Views ask again on every repaint: each look is drawn from its SVG once.
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(path).arg(color.rgba()).arg(size).arg(scale);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
      if (!renderer) renderer.emplace(path);
      if (!renderer->isValid()) return {};
      pixmap = renderIcon(*renderer, color, size, scale);
      QPixmapCache::insert(key, pixmap);
    }
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace orvane::ui
