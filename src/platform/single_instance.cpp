#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

namespace orvane::platform {
namespace {

constexpr char kRaiseRequest[] = "raise\n";
// A program that has just taken the lock listens a moment later; one that is busy starting may
// take a while to read the request. Both are waited for, within reason.
constexpr int kConnectAttempts = 20;
constexpr int kAttemptMilliseconds = 250;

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
      serverName_(serverNameFor(dataDir)) {
  // Never stale by age: the window may stay open for days. A lock whose program is gone is stale.
  lock_.setStaleLockTime(0);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
}

SingleInstance::Claim SingleInstance::claim() {
  for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
    if (tryLock()) {
      listen();
      return Claim::first;
    }
    if (askToRaise()) return Claim::raisedOther;
    QThread::msleep(kAttemptMilliseconds);
  }
  return Claim::otherSilent;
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
  QLocalServer::removeServer(serverName_);
  server_.listen(serverName_);
}

bool SingleInstance::askToRaise() const {
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(kAttemptMilliseconds)) return false;
  socket.write(kRaiseRequest);
  if (!socket.waitForBytesWritten(kAttemptMilliseconds)) return false;
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::onConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    const auto read = [this, socket] {
      if (socket->canReadLine() && socket->readLine() == kRaiseRequest) Q_EMIT raiseRequested();
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    read();
  }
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
