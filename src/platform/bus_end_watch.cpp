#include "platform/bus_end_watch.h"

namespace orvane::platform {

BusEndWatch::BusEndWatch(const QDBusConnection& bus, QObject* parent) : QObject(parent) {
  // The library tells of a closed connection by a signal of its own, on the connection itself.
  QDBusConnection(bus).connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                               QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"),
                               this, SLOT(onDisconnected()));
}

void BusEndWatch::onDisconnected() {
  Q_EMIT ended();
}

}  // namespace orvane::platform
