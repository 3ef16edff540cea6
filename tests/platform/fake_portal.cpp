/*
 * Plays the desktop portal's settings on a test bus and knows one setting, the colour scheme.
 * Read() answers with the value that changeSetting() stores from the test's thread, under one
 * mutex.
 */
#include "platform/fake_portal.h"

#include <QThread>

namespace orvane::testing {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");

}  // namespace

FakePortal::FakePortal(const QString& address, uint colorScheme)
    : colorScheme_(colorScheme), thread_(*this, address, kService, kPath) {}

void FakePortal::changeSetting(const QString& group, const QString& key, uint value) {
  if (group == kAppearance && key == kColorScheme) {
    // Stored before the signal, so a client that reads in response gets the new value. The lock
    // must end before the blocking call below, or a Read() waiting for it would deadlock.
    const std::lock_guard lock(mutex_);
    colorScheme_ = value;
  }
  // QtDBus relays a signal only when it is emitted on the object's own thread.
  QMetaObject::invokeMethod(
      this, [=, this] { Q_EMIT SettingChanged(group, key, QDBusVariant(value)); },
      Qt::BlockingQueuedConnection);
}

void FakePortal::setReadDelay(int milliseconds) {
  const std::lock_guard lock(mutex_);
  readDelayMs_ = milliseconds;
}

QDBusVariant FakePortal::Read(const QString& group, const QString& key) {
  if (group != kAppearance || key != kColorScheme) {
    sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                   QStringLiteral("Requested setting not found"));
    return {};
  }
  int delay = 0;
  {
    const std::lock_guard lock(mutex_);
    delay = readDelayMs_;
  }
  // Sleeps without the lock; a value stored meanwhile is the one returned.
  QThread::msleep(static_cast<unsigned long>(delay));
  const std::lock_guard lock(mutex_);
  // Wrapped in two variants, as the portal's Read does.
  return QDBusVariant(QVariant::fromValue(QDBusVariant(colorScheme_)));
}

}  // namespace orvane::testing
