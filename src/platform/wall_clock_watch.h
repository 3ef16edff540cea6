#pragma once
// The wall clock moving other than by ticking: the machine resumed from suspend, the clock was set, or
// the time zone changed. Qt's timers run on a clock that stands still in suspend and ignores such
// changes, so whatever waits for a wall-clock moment must work out its wait again then. Under a
// test's clock (program_clock.h), a rewrite of its file is such a jump.

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QSocketNotifier;

namespace orvane::platform {

class WallClockWatch : public QObject {
  Q_OBJECT

 public:
  // The one watch of the application, made on first use and kept until the application ends.
  static WallClockWatch& instance();
  ~WallClockWatch() override;

 Q_SIGNALS:
  void jumped();

 private Q_SLOTS:
  // A remote D-Bus signal can only reach a slot named by its signature.
  void onTimeDatePropertiesChanged(const QString& interfaceName, const QVariantMap& changed,
                                   const QStringList& invalidated);

 private:
  explicit WallClockWatch(QObject* parent);
  void armClockTimer();
  void onClockTimer();
  void watchClockFile();

  int clockTimer_ = -1;  // a timer that the kernel cancels whenever the wall clock jumps
  QSocketNotifier* clockNotifier_ = nullptr;
  QFileSystemWatcher clockFileWatch_;
};

}  // namespace orvane::platform
