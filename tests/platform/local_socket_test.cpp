/*
 * Drives a local-socket server and its client over real Unix sockets in a temporary directory. The
 * server runs in the test thread's event loop, so that loop must keep turning while a test waits:
 * the blocking client call goes to a second thread, and raw peers poll for input without blocking.
 * The fixture's handler counts the requests that reach it, which lets a test tell a whole line
 * from a fragment. Other tests watch the process's descriptors and the socket's file.
 */
#include "platform/local_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>

#include "support/temp_dir.h"
#include "support/wait_until.h"

namespace orvane {
namespace {

using platform::askLocalServer;
using platform::LocalServer;

// The directory iteration holds a descriptor of its own, which is listed too. It takes the lowest
// free number, so two listings are equal when the same other descriptors are open.
std::set<int> openDescriptors() {
  std::set<int> open;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    open.insert(std::stoi(entry.path().filename().string()));
  return open;
}

// A peer that speaks the bytes it is told to, when it is told to.
class RawPeer {
 public:
  // Connecting needs no turn of the server's event loop: the kernel queues the connection on the
  // listening socket, and the server takes it in later.
  explicit RawPeer(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Zeroed first, because the copy below leaves out the terminator of the path.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toUtf8();
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawPeer() { close(); }
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;

  bool connected() const { return connected_; }
  // With MSG_NOSIGNAL, a server that has already closed makes this assertion fail instead of
  // ending the test program with SIGPIPE.
  void say(const std::string& text) {
    ASSERT_EQ(::send(fd_, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
  }
  void close() {
    // Forgetting the number keeps the destructor, after an explicit close, from closing a
    // descriptor that has since been given the same number.
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  }
  // Everything the server sends until it closes, while the event loop runs.
  QByteArray hearUntilClosed() {
    QByteArray heard;
    bool closed = false;
    testing::waitUntil([&] {
      pollfd entry{fd_, POLLIN, 0};
      // A timeout of 0 returns at once when nothing has come, giving the server on this same
      // thread its turn.
      while (!closed && ::poll(&entry, 1, 0) > 0) {
        char chunk[64];
        const ssize_t count = ::recv(fd_, chunk, sizeof chunk, 0);
        if (count > 0) heard.append(chunk, count);
        // Zero is the server's close and a negative count an error; either ends the hearing.
        closed = count <= 0;
      }
      return closed;
    });
    return heard;
  }

 private:
  int fd_;
  bool connected_ = false;
};

class LocalSocketTest : public ::testing::Test {
 protected:
  LocalSocketTest() { EXPECT_TRUE(server.listen(path)); }

  // Asks from another thread, as another program would, while this one serves in its event loop.
  std::optional<QByteArray> askWhileServing(const QByteArray& request) {
    auto asked = std::async(std::launch::async, [this, request] {
      return askLocalServer(path, request, QDeadlineTimer(std::chrono::seconds(5)));
    });
    testing::waitUntil([&] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                       10000);
    // get() blocks, and would stop the event loop that has to answer if it were called before the
    // result is there.
    return asked.get();
  }

  // The order matters: the server is destroyed first, while the counter its handler changes and
  // the directory of its socket still exist.
  testing::TempDir dir;
  const QString path = QString::fromStdString((dir.path() / "socket").string());
  int requests = 0;
  LocalServer server{[this](const QByteArray& request) {
    ++requests;
    return request == "ping\n" ? QByteArray("pong\n") : QByteArray();
  }};
};

TEST_F(LocalSocketTest, AnswersARequestAndClosesAfterwards) {
  EXPECT_EQ(askWhileServing("ping\n"), QByteArray("pong\n"));

  RawPeer unknown(path);
  unknown.say("hello\n");
  EXPECT_EQ(unknown.hearUntilClosed(), "") << "a request it has no answer for is closed unanswered";
  EXPECT_EQ(requests, 2);
}

TEST_F(LocalSocketTest, ARequestArrivingInPiecesIsAnsweredOnceWhole) {
  RawPeer peer(path);
  peer.say("pi");
  // Lets the server see "pi" by itself; otherwise both pieces could reach it in one read.
  QCoreApplication::processEvents();
  peer.say("ng\nand more");
  EXPECT_EQ(peer.hearUntilClosed(), "pong\n");
  EXPECT_EQ(requests, 1);
}

TEST_F(LocalSocketTest, PeersThatSayNothingOrTooMuchDoNotKeepOthersWaiting) {
  RawPeer silent(path);
  RawPeer halfALine(path);
  halfALine.say("pi");
  RawPeer endless(path);
  endless.say(std::string(1000, 'x'));
  ASSERT_TRUE(silent.connected() && halfALine.connected() && endless.connected());

  EXPECT_EQ(askWhileServing("ping\n"), QByteArray("pong\n"));
  EXPECT_EQ(endless.hearUntilClosed(), "") << "a line longer than any request is dropped";
}

TEST_F(LocalSocketTest, APeerThatLeavesBeforeItsAnswerDoesNotEndTheProgram) {
  {
    RawPeer leaving(path);
    leaving.say("ping\n");
  }
  // The peer is gone before the loop runs, so the answer goes to a closed socket, where a plain
  // write would raise SIGPIPE.
  ASSERT_TRUE(testing::waitUntil([&] { return requests == 1; }));
  EXPECT_EQ(askWhileServing("ping\n"), QByteArray("pong\n"));
}

TEST_F(LocalSocketTest, EveryDescriptorIsClosedOnExecAndClosedWhenItsPeerIsDone) {
  const std::set<int> before = openDescriptors();
  {
    RawPeer silent(path);
    RawPeer answered(path);
    answered.say("ping\n");
    EXPECT_EQ(answered.hearUntilClosed(), "pong\n");
    // The two peers hold one descriptor each, even the answered one. A third new one is the
    // server's end of the silent connection: with 10 before, 13 are needed.
    ASSERT_TRUE(testing::waitUntil([&] { return openDescriptors().size() > before.size() + 2; }))
        << "the silent peer was taken in";
    for (const int fd : openDescriptors()) {
      // The listing's own descriptor is closed by now, so fcntl fails on it and it is passed over.
      if (!before.contains(fd) && ::fcntl(fd, F_GETFD) >= 0) {
        EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << "descriptor " << fd;
      }
    }
  }
  // The server notices that the silent peer hung up only when its event loop runs, hence the wait.
  EXPECT_TRUE(testing::waitUntil([&] { return openDescriptors() == before; }));
}

TEST_F(LocalSocketTest, TheSocketIsTheUsersAloneAndGoesWithItsServer) {
  const QString own = path + QStringLiteral("-own");
  {
    LocalServer scoped{[](const QByteArray&) { return QByteArray(); }};
    ASSERT_TRUE(scoped.listen(own));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(own).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    LocalServer second{[](const QByteArray&) { return QByteArray(); }};
    EXPECT_FALSE(second.listen(own)) << "the place is taken";
  }
  EXPECT_FALSE(std::filesystem::exists(own.toStdString()));
}

TEST_F(LocalSocketTest, APathTooLongForASocketAddressFailsWithoutTouchingAnything) {
  // A Linux socket address holds 108 bytes of path, and this last component alone has 120.
  const QString tooLong = QString::fromStdString((dir.path() / std::string(120, 'd')).string());
  LocalServer other{[](const QByteArray&) { return QByteArray(); }};
  EXPECT_FALSE(other.listen(tooLong));
  EXPECT_FALSE(askLocalServer(tooLong, "ping\n", QDeadlineTimer(std::chrono::seconds(1))).has_value());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "only the fixture's socket";
}

}  // namespace
}  // namespace orvane
