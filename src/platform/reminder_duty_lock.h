#pragma once
// Which program fires the reminders of a data directory when the user is logged in more than once, or
// a session ended and left its programs running. The holder (a reminder agent, or a window with no
// agent on its bus) is written beside the data: its process, and its bus's address, id and its name on
// it. A program that finds the duty held asks the holder's bus whether that process is still on it; a
// holder whose bus has ended, or that has left it, can show nothing more and is taken over from. One
// still there keeps the duty, and the asker stands by until that holder ends or gives it up. The file
// is locked only while it is read and written, so that a program that hangs holds nobody up.

#include <QDBusConnection>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSocketNotifier>
#include <filesystem>
#include <functional>
#include <memory>

#include "backup/file_descriptor.h"

namespace orvane::platform {

class ReminderDutyLock : public QObject {
  Q_OBJECT

 public:
  // An agent also takes the duty from a window on its own bus: it has had that window stand down.
  // `givesWay` tells a claim to stand by even when the duty is free (the window's: an agent is on its
  // bus, which fires or stands by in its place).
  enum class Role { agent, window };
  ReminderDutyLock(
      const std::filesystem::path& dataDir, Role role, std::function<bool()> givesWay = [] { return false; },
      const QDBusConnection& bus = QDBusConnection::sessionBus());
  ~ReminderDutyLock() override;  // gives the duty up

  // Takes the duty, or stands by: tookOver() tells when it is taken later.
  bool claim();
  // Gives the duty up, if held, and stops standing by.
  void release();

 Q_SIGNALS:
  void tookOver();

 private:
  struct Holder;
  static Holder readHolder(int fd);
  Holder me() const;
  bool mayTakeFrom(const Holder& holder) const;
  void standBy(const Holder& holder);
  void stopStandingBy();
  void onHolderMayHaveGone();

  std::filesystem::path file_;
  Role role_;
  std::function<bool()> givesWay_;
  QDBusConnection bus_;
  QString busId_;
  FileDescriptor record_;
  bool held_ = false;
  bool standingBy_ = false;
  // While standing by: the holder's process ending, and the record changing.
  std::unique_ptr<FileDescriptor> holderProcess_;
  std::unique_ptr<QSocketNotifier> holderEnd_;
  QFileSystemWatcher recordWatch_;
};

}  // namespace orvane::platform
