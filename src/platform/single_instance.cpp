#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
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
  const std::string text = path.string();
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

QString lockPathFor(const std::filesystem::path& dataDir) {
  std::error_code ignored;
  std::filesystem::create_directories(dataDir, ignored);
  return pathText(dataDir / SingleInstance::kLockFileName);
}

bool olderThanASecond(const QString& file) {
  return QFileInfo(file).lastModified().msecsTo(QDateTime::currentDateTime()) > 1000;
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& dataDir, QObject* parent)
    : QObject(parent),
      lockPath_(lockPathFor(dataDir)),
      lock_(lockPath_),
      serverName_(serverNameFor(dataDir)),
      server_([this](const QByteArray& request) { return answer(request); }) {
  // Never stale by age: the window may stay open for days. A lock whose program is gone is stale.
  lock_.setStaleLockTime(0);
}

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
  if (lock_.tryLock(0)) return true;
  // A directory where no lock can be made (read-only, full) must not keep the planner from
  // starting; opening the database there reports the real trouble.
  if (lock_.error() != QLockFile::LockFailedError) return true;
  // A lock file without its owner's details (the machine stopped just after making it) names no
  // program that could still run. A fresh one may be being written this very moment.
  qint64 pid = 0;
  QString host;
  QString program;
  if (lock_.getLockInfo(&pid, &host, &program) || !olderThanASecond(lockPath_)) return false;
  return lock_.removeStaleLockFile() && lock_.tryLock(0);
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
