#include "ui/embedded_assets.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QSvgRenderer>

namespace orvane::ui {

void loadEmbeddedFonts() {
  QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")});
  while (fonts.hasNext()) QFontDatabase::addApplicationFont(fonts.next());
}

QIcon materialIcon(const QString& name, bool filled, const QColor& color, int size) {
  const QString path = QStringLiteral(":/icons/%1/%2.svg")
                           .arg(filled ? QStringLiteral("filled") : QStringLiteral("outlined"), name);
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  QIcon icon;
  for (const int scale : {1, 2}) {
    QPixmap pixmap(size * scale, size * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    // The glyphs are black shapes; keep their coverage and paint it in the wanted colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    painter.end();
    pixmap.setDevicePixelRatio(scale);
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace orvane::ui
