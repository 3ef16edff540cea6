/*
 * Keeps a small record file naming the process that holds the duty, and decides whether a claimant
 * may overwrite it. claim() reads the record under a file lock, questions the bus the holder wrote
 * down, then writes itself in or stands by. Standing by watches the holder's process and the
 * record file, and a change in either runs claim() again through onHolderMayHaveGone(), which
 * emits tookOver() on success. release() empties the record, and that change wakes the programs
 * standing by.
 */
#include "platform/reminder_duty_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDBusMessage>
#include <QTimer>
#include <cerrno>
#include <utility>

#include "reminders/agent_presence.h"

namespace orvane::platform {

// The record, one field a line; the process id first, as the companion reads it.
struct ReminderDutyLock::Holder {
  // Zero means nobody holds the duty; an empty record parses to it.
  qint64 pid = 0;
  QString role;
  QString address;
  QString busId;
  QString name;  // its unique name on that bus
};

namespace {

// A bus answers within milliseconds; one that hangs must not hold a start up for long.
constexpr int kAskTimeoutMs = 2000;

const QString kCheckConnection = QStringLiteral("orvane-reminder-duty-check");

// Held only while the record is read and written.
class RecordLock {
 public:
  explicit RecordLock(int fd) : fd_(fd) {
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~RecordLock() { ::flock(fd_, LOCK_UN); }
  RecordLock(const RecordLock&) = delete;
  RecordLock& operator=(const RecordLock&) = delete;

 private:
  int fd_;
};

QDBusMessage askBus(const QDBusConnection& bus, const QString& method, const QVariantList& arguments = {}) {
  QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                     QStringLiteral("/org/freedesktop/DBus"),
                                                     QStringLiteral("org.freedesktop.DBus"), method);
  call.setArguments(arguments);
  return QDBusConnection(bus).call(call, QDBus::Block, kAskTimeoutMs);
}

// The id of the bus daemon: a new daemon at the same address (the next login's) has another.
QString busIdOf(const QDBusConnection& bus) {
  if (!bus.isConnected()) return {};
  const QDBusMessage reply = askBus(bus, QStringLiteral("GetId"));
  return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString() : QString();
}

// Gives 0 when the name has no owner or the bus does not answer. Holders compared with it have a
// nonzero pid, so 0 counts as gone.
qint64 processOn(const QDBusConnection& bus, const QString& name) {
  const QDBusMessage reply = askBus(bus, QStringLiteral("GetConnectionUnixProcessID"), {name});
  return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toLongLong() : 0;
}

// The session bus's address, found as the D-Bus library finds it.
QString sessionBusAddress() {
  // With the first variable unset and XDG_RUNTIME_DIR at /run/user/1000, this gives
  // unix:path=/run/user/1000/bus; with neither set it is empty.
  const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
  if (!address.isEmpty() || !qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return address;
  return QStringLiteral("unix:path=") + qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus");
}

void replaceContent(int fd, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  // Emptied first, so a shorter record leaves no tail of the longer one before it.
  if (::ftruncate(fd, 0) == 0 && !bytes.isEmpty()) (void)::pwrite(fd, bytes.data(), bytes.size(), 0);
}

}  // namespace

ReminderDutyLock::ReminderDutyLock(const std::filesystem::path& dataDir, Role role,
                                   std::function<bool()> givesWay, const QDBusConnection& bus)
    : file_(dataDir / kReminderAgentLockFileName),
      role_(role),
      givesWay_(std::move(givesWay)),
      bus_(bus),
      busId_(busIdOf(bus)),
      record_(::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
  connect(&recordWatch_, &QFileSystemWatcher::fileChanged, this, &ReminderDutyLock::onHolderMayHaveGone);
}

ReminderDutyLock::~ReminderDutyLock() {
  release();
}

bool ReminderDutyLock::claim() {
  // A directory where nothing can be written (read-only, full) must not keep reminders from coming.
  if (record_.get() < 0) return held_ = true;
  // Held from the read to the write, so two claimants cannot both find the duty free and both take
  // it.
  const RecordLock lock(record_.get());
  const Holder holder = readHolder(record_.get());
  // Giving way also ends standing by, so a later change of the record does nothing until claim()
  // is called again.
  if (givesWay_()) {
    stopStandingBy();
    return held_ = false;
  }
  // A record with this process's own pid does not block: claiming twice just rewrites it.
  if (holder.pid != 0 && holder.pid != ::getpid() && !mayTakeFrom(holder)) {
    standBy(holder);
    return held_ = false;
  }
  const Holder self = me();
  // The four strings go in with one arg() call, so a percent escape in the bus address, such as
  // %2f, is not taken for a placeholder.
  replaceContent(record_.get(), QStringLiteral("%1\n%2\n%3\n%4\n%5\n")
                                    .arg(self.pid)
                                    .arg(self.role, self.address, self.busId, self.name));
  stopStandingBy();
  return held_ = true;
}

void ReminderDutyLock::release() {
  stopStandingBy();
  if (!std::exchange(held_, false) || record_.get() < 0) return;
  const RecordLock lock(record_.get());
  // Another program may have taken the duty since; its record must not be wiped.
  if (readHolder(record_.get()).pid == ::getpid()) replaceContent(record_.get(), {});
}

ReminderDutyLock::Holder ReminderDutyLock::readHolder(int fd) {
  QByteArray text(4096, '\0');
  const ssize_t got = ::pread(fd, text.data(), static_cast<std::size_t>(text.size()), 0);
  text.resize(got > 0 ? got : 0);
  const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
  Holder holder;
  holder.pid = lines.value(0).toLongLong();
  holder.role = lines.value(1);
  holder.address = lines.value(2);
  holder.busId = lines.value(3);
  holder.name = lines.value(4);
  return holder;
}

ReminderDutyLock::Holder ReminderDutyLock::me() const {
  return {::getpid(), role_ == Role::agent ? QStringLiteral("agent") : QStringLiteral("window"),
          sessionBusAddress(), busId_, bus_.baseService()};
}

bool ReminderDutyLock::mayTakeFrom(const Holder& holder) const {
  if (holder.busId.isEmpty() || holder.name.isEmpty()) return true;
  // On a shared bus an agent takes over without asking, while a window must first find the
  // holder's name gone or owned by another process.
  if (holder.busId == busId_) return role_ == Role::agent || processOn(bus_, holder.name) != holder.pid;
  bool onItsBus = false;
  {
    // Scoped so that this handle is gone before disconnectFromBus(): the connection closes only
    // once nothing refers to it.
    const QDBusConnection theirs = QDBusConnection::connectToBus(holder.address, kCheckConnection);
    onItsBus = theirs.isConnected() && busIdOf(theirs) == holder.busId &&
               processOn(theirs, holder.name) == holder.pid;
  }
  QDBusConnection::disconnectFromBus(kCheckConnection);
  return !onItsBus;
}

void ReminderDutyLock::standBy(const Holder& holder) {
  standingBy_ = true;
  holderEnd_.reset();
  holderProcess_.reset();
  // A pidfd turns readable when its process ends. If none can be opened for a reason other than
  // ESRCH, the watch on the record is left to notice a change.
  const int process = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(holder.pid), 0));
  if (process >= 0) {
    holderProcess_ = std::make_unique<FileDescriptor>(process);
    holderEnd_ = std::make_unique<QSocketNotifier>(process, QSocketNotifier::Read);
    connect(holderEnd_.get(), &QSocketNotifier::activated, this, &ReminderDutyLock::onHolderMayHaveGone);
  } else if (errno == ESRCH) {
    // Ended since it was asked about.
    QTimer::singleShot(0, this, &ReminderDutyLock::onHolderMayHaveGone);
  }
  const QString record = QString::fromStdString(file_.string());
  if (!recordWatch_.files().contains(record)) recordWatch_.addPath(record);
}

void ReminderDutyLock::stopStandingBy() {
  standingBy_ = false;
  holderEnd_.reset();
  holderProcess_.reset();
}

void ReminderDutyLock::onHolderMayHaveGone() {
  // The path stays watched after standing by ends, so the flag filters out late signals, including
  // those from this program's own writes.
  if (standingBy_ && claim()) Q_EMIT tookOver();
}

}  // namespace orvane::platform
