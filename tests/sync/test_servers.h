#pragma once
// What the sync tests talk to, each on the loopback and in a folder of its own: the two calendar
// servers, a server whose certificate nobody vouches for, and a keyring on a private session bus.

#include <memory>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "sync/child_process.h"

namespace orvane::testing {

enum class ServerKind { radicale, xandikos };

class CalendarServer {
 public:
  // Radicale asks for the user and password; Xandikos has no login of its own (it leaves that to a
  // proxy in front of it), so it takes them without looking.
  explicit CalendarServer(ServerKind kind);

  void start();  // again on the same port and folder, after stop()
  void stop();

  ServerKind kind() const { return kind_; }
  std::string url() const;  // the address a student types: the server's root
  const std::string& user() const { return user_; }
  const std::string& password() const { return password_; }
  // What the independent client needs to reach it: DAV_USER and DAV_PASSWORD.
  std::vector<std::string> clientEnvironment() const;

 private:
  ServerKind kind_;
  TempDir folder_;
  int port_;
  std::string user_;
  std::string password_;
  std::unique_ptr<ChildProcess> process_;
};

// A calendar server that offers no sync-collection report (a proxy on the loopback in front of a real
// one, refusing that report as such servers do), so that what changed is found by listing versions.
class ListingOnlyServer {
 public:
  explicit ListingOnlyServer(const CalendarServer& behind);
  // The address on it of `url`, an address on the server behind it.
  std::string urlOf(const std::string& url) const;
  // The requests it was sent, one a line: the method, and for a REPORT its kind.
  std::string requests() const;
  void forgetRequests() const;

 private:
  TempDir folder_;
  int port_;
  std::unique_ptr<ChildProcess> process_;
};

// An https server on the loopback with a self-signed certificate.
class SelfSignedServer {
 public:
  SelfSignedServer();
  std::string url() const;

 private:
  TempDir folder_;
  int port_;
  std::unique_ptr<ChildProcess> process_;
};

// GNOME Keyring's Secret Service, unlocked, on a bus of its own or on the given one (a desktop
// session of the test's, with its other services).
class PrivateKeyring {
 public:
  explicit PrivateKeyring(const std::string& busAddress = {});
  ~PrivateKeyring();
  // DBUS_SESSION_BUS_ADDRESS=… for a program that should reach it.
  std::string environmentEntry() const;
  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  TempDir folder_;
  std::string busAddress_;
  std::unique_ptr<ChildProcess> bus_;  // none on a given bus
  std::unique_ptr<ChildProcess> keyring_;
};

// The resources of a calendar as the independent client reads them: href, etag and data.
struct ServerResource {
  std::string href;
  std::string etag;
  std::string data;
};
std::vector<ServerResource> listCalendar(const CalendarServer& server, const std::string& calendarUrl);
// Runs the independent client's command ({"touch", url}, {"delete", url}, {"mkcalendar", url, name});
// the status the server answered.
int changeOnServer(const CalendarServer& server, const std::vector<std::string>& words);

}  // namespace orvane::testing
