#include "ui/embedded_assets.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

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
  // Views ask again on every refresh and repaint: each look is drawn from its SVG once, and handed out
  // as the same icon, so a widget can tell by the icon's cache key that it has it already.
  static QHash<QString, QIcon> drawn;
  const QString path = QStringLiteral(":/icons/%1/%2.svg")
                           .arg(filled ? QStringLiteral("filled") : QStringLiteral("outlined"), name);
  const QString key = QStringLiteral("%1|%2|%3").arg(path).arg(color.rgba()).arg(size);
  if (const auto found = drawn.constFind(key); found != drawn.constEnd()) return *found;
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  QIcon icon;
  for (const int scale : {1, 2}) icon.addPixmap(renderIcon(renderer, color, size, scale));
  drawn.insert(key, icon);
  return icon;
}

}  // namespace orvane::ui
