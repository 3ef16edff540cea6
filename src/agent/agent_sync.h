#pragma once
// The calendar sync while the window is closed: with an account set, the round `orvane sync` runs,
// every 15 minutes and when the network comes back, under the same rules as any other writer of the
// data directory (a connection and a state of its own, on a worker thread). The agent's reminders then
// follow what it wrote as they follow every other change of the data. The schedule's moments are read
// off the program's clock, so that a test moves them on.

#include <QNetworkInformation>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "state/clock.h"
#include "sync/sync_error.h"
#include "sync/sync_schedule.h"

namespace orvane {

class AgentSync : public QObject {
  Q_OBJECT

 public:
  AgentSync(std::filesystem::path dataDir, Clock clock);
  ~AgentSync() override;

  // From now on: a round at once, then as the schedule says.
  void start();

 private:
  SyncSchedule::Moment moment() const;
  void arm();
  void runRound();
  void roundEnded(std::optional<SyncProblem> fault);
  void reachabilityChanged(QNetworkInformation::Reachability reachability);

  std::filesystem::path dataDir_;
  Clock clock_;
  std::optional<SyncSchedule> schedule_;  // once started
  bool busy_ = false;
  bool online_ = true;
  QTimer timer_;
  // One round at a time; destroyed first, so that it waits for a round still running.
  QThreadPool pool_;
};

}  // namespace orvane
