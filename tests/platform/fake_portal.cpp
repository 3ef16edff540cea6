/*
 * Answers reads of a single setting, the color-scheme, and announces changes from the thread that
 * the constructor starts. The mutex guards the value and the hold flag, which the test's thread
 * writes and the portal's thread reads. While reads are held, a waiting Read occupies the portal's
 * thread until answerHeldReads().
 */
#include "platform/fake_portal.h"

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
    // The lock ends before the blocking emission below, since the portal's thread may need the
    // mutex in Read before it can emit. For the same reason a change made while a Read is held
    // would wait forever.
    const std::lock_guard lock(mutex_);
    colorScheme_ = value;
  }
  // QtDBus relays a signal only when it is emitted on the object's own thread.
  QMetaObject::invokeMethod(
      this, [=, this] { Q_EMIT SettingChanged(group, key, QDBusVariant(value)); },
      Qt::BlockingQueuedConnection);
}

FakePortal::~FakePortal() {
  // A read still held would keep the portal's thread from ending.
  answerHeldReads();
}

void FakePortal::holdReads() {
  const std::lock_guard lock(mutex_);
  holding_ = true;
}

void FakePortal::answerHeldReads() {
  {
    const std::lock_guard lock(mutex_);
    holding_ = false;
  }
  released_.notify_all();
}

QDBusVariant FakePortal::Read(const QString& group, const QString& key) {
  if (group != kAppearance || key != kColorScheme) {
    sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                   QStringLiteral("Requested setting not found"));
    return {};
  }
  std::unique_lock lock(mutex_);
  released_.wait(lock, [this] { return !holding_; });
  return QDBusVariant(QVariant::fromValue(QDBusVariant(colorScheme_)));
}

}  // namespace orvane::testing
