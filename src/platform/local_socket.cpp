#include "platform/local_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

namespace orvane::platform {
namespace {

// Longer than any line either side sends: a peer that goes past it is not speaking this protocol.
constexpr qsizetype kMaxLine = 256;
constexpr int kBacklog = 30;

bool wouldBlock() {
  return errno == EAGAIN || errno == EWOULDBLOCK;
}

// Nothing when the path does not fit: cut short, it would name another socket.
std::optional<sockaddr_un> addressOf(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (name.isEmpty() || name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return std::nullopt;
  std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
  return address;
}

const sockaddr* asSockaddr(const sockaddr_un& address) {
  return reinterpret_cast<const sockaddr*>(&address);
}

// Whether `fd` became ready for `events` before the deadline.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
  pollfd entry{fd, events, 0};
  while (true) {
    const qint64 remaining = std::min<qint64>(deadline.remainingTime(), std::numeric_limits<int>::max());
    const int ready = ::poll(&entry, 1, static_cast<int>(remaining));
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}

bool connectTo(int fd, const sockaddr_un& address, const QDeadlineTimer& deadline) {
  if (::connect(fd, asSockaddr(address), sizeof address) == 0) return true;
  // A full queue (EAGAIN) is no wait: the caller asks again after a pause.
  if (errno != EINPROGRESS && errno != EINTR) return false;
  if (!waitFor(fd, POLLOUT, deadline)) return false;
  int error = 0;
  socklen_t length = sizeof error;
  return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool sendAll(int fd, QByteArray data, const QDeadlineTimer& deadline) {
  while (!data.isEmpty()) {
    const ssize_t sent = ::send(fd, data.constData(), static_cast<size_t>(data.size()), MSG_NOSIGNAL);
    if (sent > 0)
      data.remove(0, sent);
    else if (sent < 0 && errno == EINTR)
      continue;
    else if (!(sent < 0 && wouldBlock() && waitFor(fd, POLLOUT, deadline)))
      return false;
  }
  return true;
}

std::optional<QByteArray> receiveLine(int fd, const QDeadlineTimer& deadline) {
  QByteArray received;
  char chunk[kMaxLine];
  while (true) {
    const qsizetype end = received.indexOf('\n');
    if (end >= 0) return received.left(end + 1);
    if (received.size() > kMaxLine) return std::nullopt;
    const ssize_t count = ::recv(fd, chunk, sizeof chunk, 0);
    if (count > 0)
      received.append(chunk, count);
    else if (count < 0 && errno == EINTR)
      continue;
    else if (!(count < 0 && wouldBlock() && waitFor(fd, POLLIN, deadline)))
      return std::nullopt;  // closed before a whole line, broken, or out of time
  }
}

}  // namespace

// One accepted peer: reads its request line, sends the answer, then closes. A peer that says nothing
// keeps only its own descriptor, until it closes.
class LocalServer::Connection : public QObject {
 public:
  Connection(int fd, const Answer& answer, QObject* parent)
      : QObject(parent),
        fd_(fd),
        answer_(answer),
        reader_(fd, QSocketNotifier::Read),
        writer_(fd, QSocketNotifier::Write) {
    writer_.setEnabled(false);
    connect(&reader_, &QSocketNotifier::activated, this, &Connection::read);
    connect(&writer_, &QSocketNotifier::activated, this, &Connection::write);
  }

 private:
  void read() {
    char chunk[kMaxLine];
    while (true) {
      const ssize_t count = ::recv(fd_.get(), chunk, sizeof chunk, 0);
      if (count > 0) {
        request_.append(chunk, count);
        if (takeRequest()) return;
      } else if (count < 0 && errno == EINTR) {
        continue;
      } else {
        if (!(count < 0 && wouldBlock())) finish();  // closed by the peer, or broken
        return;
      }
    }
  }

  // Whether reading is over: a whole request line came, or more than any request.
  bool takeRequest() {
    const qsizetype end = request_.indexOf('\n');
    if (end < 0) {
      if (request_.size() <= kMaxLine) return false;
      finish();
      return true;
    }
    reader_.setEnabled(false);
    pending_ = answer_(request_.left(end + 1));
    write();
    return true;
  }

  void write() {
    while (!pending_.isEmpty()) {
      const ssize_t sent =
          ::send(fd_.get(), pending_.constData(), static_cast<size_t>(pending_.size()), MSG_NOSIGNAL);
      if (sent > 0) {
        pending_.remove(0, sent);
      } else if (sent < 0 && errno == EINTR) {
        continue;
      } else if (sent < 0 && wouldBlock()) {
        writer_.setEnabled(true);
        return;
      } else {
        break;  // the peer went away
      }
    }
    finish();
  }

  // Deleted later: this may run inside one of its own notifiers' signals.
  void finish() {
    reader_.setEnabled(false);
    writer_.setEnabled(false);
    deleteLater();
  }

  FileDescriptor fd_;  // declared first, so closed after the notifiers that watch it are gone
  const Answer& answer_;
  QSocketNotifier reader_;
  QSocketNotifier writer_;
  QByteArray request_;
  QByteArray pending_;
};

LocalServer::LocalServer(Answer answer, QObject* parent) : QObject(parent), answer_(std::move(answer)) {}

LocalServer::~LocalServer() {
  if (fd_) QFile::remove(path_);
}

bool LocalServer::listen(const QString& path) {
  const std::optional<sockaddr_un> address = addressOf(path);
  if (fd_ || !address) return false;
  FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (fd.get() < 0 || ::bind(fd.get(), asSockaddr(*address), sizeof *address) != 0) return false;
  // Made the user's alone before it listens, so that no one else ever gets to connect.
  if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd.get(), kBacklog) != 0) {
    ::unlink(address->sun_path);
    return false;
  }
  fd_.emplace(fd.release());
  path_ = path;
  notifier_.emplace(fd_->get(), QSocketNotifier::Read);
  connect(&*notifier_, &QSocketNotifier::activated, this, &LocalServer::acceptPending);
  return true;
}

void LocalServer::acceptPending() {
  while (true) {
    const int peer = ::accept4(fd_->get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (peer >= 0)
      new Connection(peer, answer_, this);
    else if (errno != EINTR && errno != ECONNABORTED)
      return;  // none waiting; anything else is tried again on the next wake
  }
}

std::optional<QByteArray> askLocalServer(const QString& path, const QByteArray& request,
                                         const QDeadlineTimer& deadline) {
  const std::optional<sockaddr_un> address = addressOf(path);
  if (!address) return std::nullopt;
  const FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (fd.get() < 0 || !connectTo(fd.get(), *address, deadline) || !sendAll(fd.get(), request, deadline))
    return std::nullopt;
  return receiveLine(fd.get(), deadline);
}

}  // namespace orvane::platform
