#include "platform/system_color_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace orvane::platform {
namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");

// The portal answers 1 for "prefer dark", 2 for "prefer light", 0 for no preference.
bool isDarkPreference(const QVariant& value) {
  return value.toUInt() == 1;
}

// Unwraps the nested variants the portal wraps its value in.
QVariant unwrap(QVariant value) {
  while (value.canConvert<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
  return value;
}

}  // namespace

SystemColorScheme::SystemColorScheme(QObject* parent) : QObject(parent) {
  // Without a desktop portal the platform palette is the best hint there is.
  prefersDark_ = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage read =
      QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("Read"));
  read << kAppearance << kColorScheme;
  const QDBusMessage reply = bus.call(read, QDBus::Block, 500);
  if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
    prefersDark_ = isDarkPreference(unwrap(reply.arguments().constFirst()));
  bus.connect(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"), this,
              SLOT(onPortalSettingChanged(QString, QString, QDBusVariant)));
}

void SystemColorScheme::onPortalSettingChanged(const QString& group, const QString& key,
                                               const QDBusVariant& value) {
  if (group == kAppearance && key == kColorScheme) setPrefersDark(isDarkPreference(unwrap(value.variant())));
}

void SystemColorScheme::setPrefersDark(bool dark) {
  if (dark == prefersDark_) return;
  prefersDark_ = dark;
  Q_EMIT changed();
}

}  // namespace orvane::platform
