#pragma once
// A Unix-domain stream socket that only its user may reach: a listening end that answers one request
// line per connection from the event loop, and a blocking ask for the other side.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <functional>
#include <optional>

#include "backup/file_descriptor.h"

namespace orvane::platform {

class LocalServer : public QObject {
  Q_OBJECT

 public:
  // What to send back for a request line (its newline included); nothing sends nothing. Either way
  // the connection is closed then, after the answer has gone out.
  using Answer = std::function<QByteArray(const QByteArray& request)>;

  explicit LocalServer(Answer answer, QObject* parent = nullptr);
  // Stops listening and removes the socket file.
  ~LocalServer() override;

  // Listens at `path`, readable and writable by the user alone. Fails when a file is already there
  // or the path does not fit a socket address.
  bool listen(const QString& path);

 private:
  class Connection;

  void acceptPending();

  Answer answer_;
  std::optional<FileDescriptor> fd_;  // declared first, so closed after the notifier that watches it
  QString path_;
  std::optional<QSocketNotifier> notifier_;
};

// Connects to the socket at `path`, sends `request` and returns the answer's first line, newline
// included. Nothing when no one listens there, or no whole line came back before `deadline`.
std::optional<QByteArray> askLocalServer(const QString& path, const QByteArray& request,
                                         const QDeadlineTimer& deadline);

}  // namespace orvane::platform
