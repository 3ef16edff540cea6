#pragma once
// One window per data directory: the first program to start on it keeps a lock there and listens
// for later starts, which ask it to bring its window to the front instead of opening another.

#include <QObject>
#include <chrono>
#include <filesystem>
#include <optional>

#include "backup/file_descriptor.h"
#include "platform/local_socket.h"

class QWidget;

namespace orvane::platform {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Claim {
    first,        // this program has the directory; raiseRequested() tells of later starts
    raisedOther,  // another program has it and answered that it shows its window
    otherSilent,  // another program has it but did not answer (hung, or shutting down)
  };

  // How long a start waits for the program that has the directory to answer.
  static constexpr std::chrono::milliseconds kPatience{5000};

  static constexpr const char* kLockFileName = "orvane-study.lock";

  explicit SingleInstance(const std::filesystem::path& dataDir, QObject* parent = nullptr);

  // Takes the data directory for this program, or asks the program that has it to raise its window
  // and waits up to `patience` for its answer. A lock left by a program that no longer runs is taken
  // over; one released meanwhile (the other program ended) is taken too.
  Claim claim(std::chrono::milliseconds patience = kPatience);
  // Brings `window` to the front whenever a later start asks for it.
  void raiseOnRequest(QWidget& window);

 Q_SIGNALS:
  void raiseRequested();

 private:
  bool tryLock();
  void listen();
  bool askToRaise(std::chrono::milliseconds patience) const;
  QByteArray answer(const QByteArray& request);

  std::filesystem::path lockPath_;
  std::optional<FileDescriptor> lock_;  // open while this program has the directory
  QString serverName_;
  LocalServer server_;
};

// Shows the window in front and gives it the keyboard, restoring it when minimised.
void bringToFront(QWidget& window);

}  // namespace orvane::platform
