/*
 * Lets a style sheet name an icon that is drawn in memory. sheetIconName() packs icon, colour and
 * size into a file-like name, and the plugin takes such a name apart again and returns an engine
 * that wraps the finished icon. The two must agree on the format.
 */
#include "ui/sheet_icons.h"

#include <QIconEngine>
#include <QIconEnginePlugin>
#include <QPainter>
#include <QRegularExpression>
#include <QtPlugin>

#include "ui/embedded_assets.h"

namespace orvane::ui {

namespace {

const char* const kSuffix = "orvaneicon";

// Draws the icon its name says: Qt asks for pixmaps and paints as for any icon.
class NamedIconEngine : public QIconEngine {
 public:
  explicit NamedIconEngine(QIcon icon) : icon_(std::move(icon)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon_.paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon_.pixmap(size, mode, state);
  }
  QIconEngine* clone() const override { return new NamedIconEngine(icon_); }

 private:
  QIcon icon_;
};

}  // namespace

QString sheetIconName(const QString& icon, const QColor& color, int size) {
  // name() gives "#ff49454f", and mid(1) drops the "#".
  return QStringLiteral("%1-%2-%3.%4")
      .arg(icon, color.name(QColor::HexArgb).mid(1))
      .arg(size)
      .arg(QLatin1String(kSuffix));
}

// Found by Qt through the name's suffix.
class SheetIconPlugin : public QIconEnginePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "sheet_icons.json")

 public:
  QIconEngine* create(const QString& fileName) override {
    // Open at the start, so a path in front of the name does no harm. Icon names may hold only
    // lower-case letters and underscores, or they are not read back whole.
    static const QRegularExpression form(QStringLiteral("([a-z_]+)-([0-9a-f]{8})-([0-9]+)\\.orvaneicon$"));
    const QRegularExpressionMatch match = form.match(fileName);
    if (!match.hasMatch()) return nullptr;
    // fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb ignores.
    const QColor color = QColor::fromRgba(match.captured(2).toUInt(nullptr, 16));
    return new NamedIconEngine(materialIcon(match.captured(1), false, color, match.captured(3).toInt()));
  }
};

}  // namespace orvane::ui

// Registers the plugin as a static one, so Qt needs no library file to find it.
Q_IMPORT_PLUGIN(SheetIconPlugin)

#include "sheet_icons.moc"
