#pragma once
// A desktop portal of our own on a test bus, offering only the settings interface. It runs on a thread
// of its own, because the client's calls block the test's thread.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>
#include <condition_variable>
#include <mutex>

#include "platform/service_thread.h"

namespace orvane::testing {

class FakePortal : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

 public:
  // Takes the name org.freedesktop.portal.Desktop on the bus at `address`, with `colorScheme` as the
  // appearance's color-scheme (0 no preference, 1 dark, 2 light).
  FakePortal(const QString& address, uint colorScheme);

  // As when the user changes a setting of the desktop: stores it when it is the color-scheme and
  // announces it either way.
  void changeSetting(const QString& group, const QString& key, uint value);
  ~FakePortal() override;

  // As a portal still starting: Read answers only once the test lets it.
  void holdReads();
  void answerHeldReads();

 public Q_SLOTS:
  // Wraps the value in a second variant, as the desktop's portals do.
  QDBusVariant Read(const QString& group, const QString& key);

 Q_SIGNALS:
  void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  mutable std::mutex mutex_;
  uint colorScheme_ = 0;
  bool holding_ = false;
  std::condition_variable released_;
  ServiceThread thread_;  // last: the portal is on the bus only while everything above exists
};

}  // namespace orvane::testing
