#include "platform/wall_clock_watch.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <limits>

#include "platform/program_clock.h"

namespace orvane::platform {

WallClockWatch& WallClockWatch::instance() {
  static WallClockWatch* const watch = new WallClockWatch(QCoreApplication::instance());
  return *watch;
}

WallClockWatch::WallClockWatch(QObject* parent) : QObject(parent) {
  clockTimer_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
  if (clockTimer_ >= 0) {
    clockNotifier_ = new QSocketNotifier(clockTimer_, QSocketNotifier::Read, this);
    connect(clockNotifier_, &QSocketNotifier::activated, this, &WallClockWatch::onClockTimer);
    armClockTimer();
  }
  // systemd's time and date service announces a new time zone; without it zone changes go unseen.
  QDBusConnection::systemBus().connect(
      QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"), this,
      SLOT(onTimeDatePropertiesChanged(QString, QVariantMap, QStringList)));
  watchClockFile();
}

void WallClockWatch::watchClockFile() {
  const auto file = clockFile();
  if (!file) return;
  clockFileWatch_.addPath(QString::fromStdString(file->string()));
  connect(&clockFileWatch_, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
    // A file put in its place by a rename is a new one to watch.
    if (!clockFileWatch_.files().contains(path)) clockFileWatch_.addPath(path);
    Q_EMIT jumped();
  });
}

WallClockWatch::~WallClockWatch() {
  if (clockTimer_ >= 0) ::close(clockTimer_);
}

void WallClockWatch::armClockTimer() {
  // Due at the end of time, so it never expires: it only ever ends by being cancelled. Resuming from
  // suspend counts as setting the clock for such a timer.
  itimerspec never{};
  never.it_value.tv_sec = std::numeric_limits<std::int32_t>::max();
  timerfd_settime(clockTimer_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never, nullptr);
}

void WallClockWatch::onClockTimer() {
  std::uint64_t expirations = 0;
  const auto got = ::read(clockTimer_, &expirations, sizeof expirations);
  if (got < 0 && errno == ECANCELED) {
    armClockTimer();
    Q_EMIT jumped();
  }
}

void WallClockWatch::onTimeDatePropertiesChanged(const QString&, const QVariantMap& changed,
                                                 const QStringList& invalidated) {
  if (changed.contains(QStringLiteral("Timezone")) || invalidated.contains(QStringLiteral("Timezone"))) {
    // The C library reads the zone once and keeps it; local times would stay in the old zone.
    tzset();
    Q_EMIT jumped();
  }
}

}  // namespace orvane::platform
