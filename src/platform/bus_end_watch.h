#pragma once
// Tells when a D-Bus connection closes: its bus daemon ended (the session was logged out) or dropped
// this program. Qt keeps running on a closed connection, every call failing; nothing is polled here.

#include <QDBusConnection>
#include <QObject>

namespace orvane::platform {

class BusEndWatch : public QObject {
  Q_OBJECT

 public:
  explicit BusEndWatch(const QDBusConnection& bus, QObject* parent = nullptr);

 Q_SIGNALS:
  void ended();

 private Q_SLOTS:
  // A D-Bus signal can only reach a slot named by its signature.
  void onDisconnected();
};

}  // namespace orvane::platform
