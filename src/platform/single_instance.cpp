#include "platform/single_instance.h"
#include "platform/utf8.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <algorithm>

namespace orvane::platform {
namespace {

constexpr char kRaiseRequest[] = "raise\n";
// Sent back once the window was asked to the front. A request written is not one taken: a hung
// program's socket still accepts it, and so does one that is shutting down.
constexpr char kRaisedAnswer[] = "raised\n";
// A program that has just taken the lock listens a moment later; one that is busy starting may
// take a while to answer. Both are waited for, within the patience of the claim.
constexpr std::chrono::milliseconds kAttemptPause{250};

QString pathText(const std::filesystem::path& path) {
  return fromUtf8(path.string());
}

// One socket per data directory, in the user's own runtime directory, named after the directory's
// real path so that two ways of writing it meet at the same socket.
QString serverNameFor(const std::filesystem::path& dataDir) {
  std::error_code ignored;
  const QByteArray key = pathText(std::filesystem::weakly_canonical(dataDir, ignored)).toUtf8();
  const QString digest =
      QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return runtime + QStringLiteral("/orvane-study-") + digest;
}

std::filesystem::path lockPathFor(const std::filesystem::path& dataDir) {
  std::error_code ignored;
  std::filesystem::create_directories(dataDir, ignored);
  return dataDir / SingleInstance::kLockFileName;
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& dataDir, QObject* parent)
    : QObject(parent),
      lockPath_(lockPathFor(dataDir)),
      serverName_(serverNameFor(dataDir)),
      server_([this](const QByteArray& request) { return answer(request); }) {}

SingleInstance::Claim SingleInstance::claim(std::chrono::milliseconds patience) {
  const QDeadlineTimer deadline(patience);
  while (true) {
    if (tryLock()) {
      listen();
      return Claim::first;
    }
    if (deadline.hasExpired()) return Claim::otherSilent;
    if (askToRaise(std::chrono::milliseconds{deadline.remainingTime()})) return Claim::raisedOther;
    QThread::msleep(
        static_cast<unsigned long>(std::min<qint64>(kAttemptPause.count(), deadline.remainingTime())));
  }
}

bool SingleInstance::tryLock() {
  // The lock is the open file's: the system lets go of it as the program ends, however it ends, so
  // one left by a crash never holds up the next start, and nothing has to be written to the disk.
  // The file stays: taken away, a start still holding it open would lock a file no longer there.
  // (Locks of this kind are also what earlier versions took, so either sees the other's.)
  FileDescriptor file(::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  // A directory where no lock can be made (read-only, full) must not keep the planner from
  // starting; opening the database there reports the real trouble.
  if (file.get() < 0) return true;
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
  lock_.emplace(file.release());
  return true;
}

void SingleInstance::listen() {
  // The lock is ours, so a socket left at the name belongs to a program that is gone.
  QFile::remove(serverName_);
  server_.listen(serverName_);
}

bool SingleInstance::askToRaise(std::chrono::milliseconds patience) const {
  return askLocalServer(serverName_, kRaiseRequest, QDeadlineTimer(patience)) == QByteArray(kRaisedAnswer);
}

QByteArray SingleInstance::answer(const QByteArray& request) {
  if (request != kRaiseRequest) return {};
  Q_EMIT raiseRequested();
  return kRaisedAnswer;
}

void SingleInstance::raiseOnRequest(QWidget& window) {
  connect(this, &SingleInstance::raiseRequested, &window, [&window] { bringToFront(window); });
}

void bringToFront(QWidget& window) {
  window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace orvane::platform
