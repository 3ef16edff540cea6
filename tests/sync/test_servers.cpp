/*
 * Starts real server programs as child processes for the sync tests and reads or changes their
 * calendars through a separate Python client. Each helper object holds a temporary folder for its
 * files and logs, and the server helpers also take a free port and wait for it before their
 * constructor returns, so a test can connect straight away. The server helpers throw when the port
 * does not come up, while the keyring's waits simply run out. Client calls go through the shell:
 * the words are quoted, the command is run, and its standard output is parsed as JSON or as a
 * status number.
 */
#include "sync/test_servers.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/session_bus_config.h"

namespace orvane::testing {
namespace {

// Runs a shell line; its standard output.
std::string output(const std::string& command) {
  // The exit status is not passed on, so callers judge a command by what it printed. Standard
  // error is not captured either; commands that would be noisy there redirect it themselves.
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("could not run " + command);
  std::array<char, 4096> buffer;
  // fread gives 0 at the end of the output, which ends the loop; a last chunk shorter than the
  // buffer is appended at its own length.
  while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
    text.append(buffer.data(), read);
  pclose(pipe);
  return text;
}

std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
  // quote and opens it again: it's becomes 'it'\''s'.
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string clientCommand(const CalendarServer& server, const std::vector<std::string>& words) {
  // env sets the login for this one command and leaves the test program's own environment alone.
  // Each word is quoted, so a calendar name with a space in it stays one argument.
  std::string line = "env ";
  for (const std::string& entry : server.clientEnvironment()) line += shellQuoted(entry) + " ";
  line += "python3 " + shellQuoted(ORVANE_CALDAV_PEEK);
  for (const std::string& word : words) line += " " + shellQuoted(word);
  return line;
}

}  // namespace

CalendarServer::CalendarServer(ServerKind kind)
    : kind_(kind), port_(freePort()), user_("student"), password_("correct horse battery") {
  // The stream is a temporary, closed at the end of this statement, so the line is on disk before
  // start() runs a server that reads it.
  std::ofstream(folder_.path() / "users") << user_ << ':' << password_ << '\n';
  start();
}

void CalendarServer::start() {
  const std::string root = folder_.path().string();
  const std::string port = std::to_string(port_);
  // Both servers keep their collections under the same folder, which outlives the process. With
  // the port kept too, a calendar's address still holds after stop() and start().
  std::vector<std::string> arguments =
      kind_ == ServerKind::radicale
          ? std::vector<std::string>{"radicale",
                                     "--config",
                                     "",
                                     "--server-hosts",
                                     "127.0.0.1:" + port,
                                     "--storage-filesystem-folder",
                                     root + "/collections",
                                     "--auth-type",
                                     "htpasswd",
                                     "--auth-htpasswd-filename",
                                     root + "/users",
                                     "--auth-htpasswd-encryption",
                                     "plain",
                                     "--auth-delay",
                                     "0",
                                     "--rights-type",
                                     "owner_only"}
          : std::vector<std::string>{"xandikos", "-d", root + "/collections", "--defaults", "-l", "127.0.0.1",
                                     "-p",       port};
  // The new process is made before the pointer lets go of the old one, so a restart has to call
  // stop() first; otherwise two servers would want the same port.
  process_ = std::make_unique<ChildProcess>(
      ChildOptions{arguments, {"HOME=" + root}, {}, folder_.path() / "server.log"});
  if (!waitForPort(port_))
    throw std::runtime_error(arguments[0] + " did not start; see " + root + "/server.log");
}

void CalendarServer::stop() {
  process_.reset();
}

std::string CalendarServer::url() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

std::vector<std::string> CalendarServer::clientEnvironment() const {
  return {"DAV_USER=" + user_, "DAV_PASSWORD=" + password_};
}

SelfSignedServer::SelfSignedServer() : port_(freePort()) {
  const std::string root = folder_.path().string();
  // output() reads until the command ends, so the key and certificate are written before the
  // server below opens them. With -nodes the key has no passphrase, and nothing waits for one to
  // be typed.
  output("openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 2 -keyout " + root +
         "/key.pem -out " + root + "/cert.pem 2>/dev/null");
  process_ = std::make_unique<ChildProcess>(
      ChildOptions{{"openssl", "s_server", "-quiet", "-accept", "127.0.0.1:" + std::to_string(port_), "-cert",
                    root + "/cert.pem", "-key", root + "/key.pem", "-www"},
                   {},
                   {},
                   folder_.path() / "server.log"});
  if (!waitForPort(port_)) throw std::runtime_error("openssl s_server did not start");
}

std::string SelfSignedServer::url() const {
  return "https://127.0.0.1:" + std::to_string(port_) + "/";
}

ListingOnlyServer::ListingOnlyServer(const CalendarServer& behind) : port_(freePort()) {
  process_ = std::make_unique<ChildProcess>(
      // Beside the independent client.
      ChildOptions{
          {"python3",
           (std::filesystem::path(ORVANE_CALDAV_PEEK).parent_path() / "listing_only_proxy.py").string(),
           std::to_string(port_), behind.url(), (folder_.path() / "requests").string()},
          {},
          {},
          folder_.path() / "proxy.log"});
  if (!waitForPort(port_)) throw std::runtime_error("the listing-only proxy did not start");
}

std::string ListingOnlyServer::urlOf(const std::string& url) const {
  const auto scheme = url.find("://");
  const auto path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  return "http://127.0.0.1:" + std::to_string(port_) + (path == std::string::npos ? "/" : url.substr(path));
}

std::string ListingOnlyServer::requests() const {
  std::ifstream in(folder_.path() / "requests");
  std::stringstream text;
  // Without a file, before any request or after forgetRequests(), nothing is read and the result
  // is an empty string.
  text << in.rdbuf();
  return text.str();
}

void ListingOnlyServer::forgetRequests() const {
  // Removing a file that is not there is no error, so this may be called before any request came.
  std::filesystem::remove(folder_.path() / "requests");
}

PrivateKeyring::PrivateKeyring(const std::string& busAddress) : busAddress_(busAddress) {
  const std::filesystem::path root = folder_.path();
  std::filesystem::create_directories(root / "home");
  std::filesystem::create_directories(root / "run");
  // The XDG rules want the runtime directory open to its owner alone.
  std::filesystem::permissions(root / "run", std::filesystem::perms::owner_all);
  if (busAddress_.empty()) {
    busAddress_ = "unix:path=" + (root / "bus").string();
    // The configuration is closed at the end of this statement, before the daemon that reads it
    // starts.
    std::ofstream(root / "bus.conf") << sessionBusConfig(busAddress_);
    bus_ = std::make_unique<ChildProcess>(
        ChildOptions{{"dbus-daemon", "--config-file=" + (root / "bus.conf").string(), "--nofork"},
                     {},
                     {},
                     root / "bus.log"});
    // The socket's file shows that the bus is listening. The wait is at most 500 × 10 ms = 5
    // seconds and then goes on without an error.
    for (int attempt = 0; attempt < 500 && !std::filesystem::exists(root / "bus"); ++attempt)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The keyring is made on first start with this password, and unlocked by it.
  keyring_ = std::make_unique<ChildProcess>(ChildOptions{
      {"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"},
      {environmentEntry(), "HOME=" + (root / "home").string(), "XDG_RUNTIME_DIR=" + (root / "run").string(),
       "XDG_DATA_HOME=" + (root / "home" / "data").string()},
      "keyring test password",
      root / "keyring.log"});
  // The daemon can be used once it owns the Secret Service name on the bus, which is later than
  // its start; the bus itself is asked, and the reply holds "true" from then on.
  const std::string ask = "env " + shellQuoted(environmentEntry()) +
                          " dbus-send --session --print-reply --dest=org.freedesktop.DBus / "
                          "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null";
  for (int attempt = 0; attempt < 250 && output(ask).find("true") == std::string::npos; ++attempt)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

PrivateKeyring::~PrivateKeyring() {
  // The keyring is a client of the bus, so it goes first. On a given bus bus_ is empty and its
  // reset does nothing.
  keyring_.reset();
  bus_.reset();
}

std::string PrivateKeyring::environmentEntry() const {
  return "DBUS_SESSION_BUS_ADDRESS=" + busAddress_;
}

std::vector<ServerResource> listCalendar(const CalendarServer& server, const std::string& calendarUrl) {
  // Output that is not JSON, such as none at all from a failed client, throws here and is not
  // mistaken for an empty calendar.
  const nlohmann::json listed = nlohmann::json::parse(output(clientCommand(server, {"list", calendarUrl})));
  std::vector<ServerResource> resources;
  // A resource may come without an etag, which becomes an empty string; a missing href or data
  // throws.
  for (const auto& entry : listed)
    resources.push_back(ServerResource{entry.at("href"), entry.at("etag").is_string() ? entry.at("etag") : "",
                                       entry.at("data")});
  return resources;
}

int changeOnServer(const CalendarServer& server, const std::vector<std::string>& words) {
  // Throws when the client printed no number, so a client that could not run is not taken for a
  // server's answer.
  return std::stoi(output(clientCommand(server, words)));
}

}  // namespace orvane::testing
