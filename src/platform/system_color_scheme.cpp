#include "platform/system_color_scheme.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPalette>
#include <QTimer>

namespace orvane::platform {
namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");

// What the portal's color-scheme values mean; anything else counts as no preference.
constexpr uint kPrefersDark = 1;
constexpr uint kPrefersLight = 2;

// How long the first frame waits for the portal's answer.
constexpr int kReadTimeoutMs = 500;

// Unwraps the nested variants the portal wraps its value in.
QVariant unwrap(QVariant value) {
  while (value.metaType() == QMetaType::fromType<QDBusVariant>())
    value = value.value<QDBusVariant>().variant();
  return value;
}

}  // namespace

SystemColorScheme::SystemColorScheme(QObject* parent)
    : SystemColorScheme(QDBusConnection::sessionBus(), parent) {}

SystemColorScheme::SystemColorScheme(const QDBusConnection& bus, QObject* parent) : QObject(parent) {
  paletteIsDark_ = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
  prefersDark_ = paletteIsDark_;
  if (!bus.isConnected()) return;
  QDBusMessage read =
      QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("Read"));
  read << kAppearance << kColorScheme;
  // A portal that answers at once decides the first frame; a slow one (still starting with the session)
  // decides when it answers, instead of being given up on.
  auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
  QEventLoop wait;
  connect(answer, &QDBusPendingCallWatcher::finished, &wait, &QEventLoop::quit);
  connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
      applyPortalValue(reply.arguments().constFirst());
  });
  QTimer::singleShot(kReadTimeoutMs, &wait, &QEventLoop::quit);
  if (!answer->isFinished()) wait.exec();
  QDBusConnection(bus).connect(kPortalService, kPortalPath, kSettingsInterface,
                               QStringLiteral("SettingChanged"), this,
                               SLOT(onPortalSettingChanged(QString, QString, QDBusVariant)));
}

void SystemColorScheme::onPortalSettingChanged(const QString& group, const QString& key,
                                               const QDBusVariant& value) {
  if (group == kAppearance && key == kColorScheme) applyPortalValue(value.variant());
}

void SystemColorScheme::applyPortalValue(const QVariant& value) {
  bool isNumber = false;
  const uint preference = unwrap(value).toUInt(&isNumber);
  if (isNumber && preference == kPrefersDark)
    setPrefersDark(true);
  else if (isNumber && preference == kPrefersLight)
    setPrefersDark(false);
  else
    setPrefersDark(paletteIsDark_);  // the user left it to the desktop's theme
}

void SystemColorScheme::setPrefersDark(bool dark) {
  if (dark == prefersDark_) return;
  prefersDark_ = dark;
  Q_EMIT changed();
}

}  // namespace orvane::platform
