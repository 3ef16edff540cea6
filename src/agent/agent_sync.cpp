/*
 * Runs calendar sync rounds in the background, one at a time, at the moments a schedule gives. A
 * single-shot timer leads to a round on a worker thread, which opens its own preferences, database
 * and state. The result is queued back to the object's thread and entered in the schedule, which
 * then sets the timer again. Until start() is called, neither the timer nor a returning network
 * leads to a round.
 */
#include "agent/agent_sync.h"

#include <memory>

#include "i18n/catalogue.h"
#include "models/diagnostics.h"
#include "platform/wall_clock_watch.h"
#include "snapshots/restore_points.h"
#include "state/app_state.h"
#include "state/json_file_preference_store.h"
#include "storage/app_database.h"
#include "sync/account_round.h"
#include "sync/sync_account.h"

namespace orvane {
namespace {

void logSync(const std::string& message) {
  logDiagnostic(DiagnosticSource::sync, message);
}

// One round for the account the directory's preferences keep, as `orvane sync` runs it; the fault
// that ended it. Without an account nothing is asked of anyone.
std::optional<SyncProblem> roundOver(const std::filesystem::path& dataDir, const Clock& clock) {
  JsonFilePreferenceStore preferences(dataDir / JsonFilePreferenceStore::kFileName);
  const std::optional<SyncAccount> account = loadSyncAccount(preferences);
  if (!account) return std::nullopt;
  try {
    const std::string password = keptPassword(*account);
    const std::unique_ptr<AppDatabase> database = AppDatabase::open(dataDir);
    AppState state(*database, preferences, nullptr, clock);
    RestorePoints restorePoints(*database, dataDir);
    state.setRestorePoints(&restorePoints);
    state.load();
    const RoundReport report = syncAccountRound(state, *database, preferences, *account, password);
    // A round that brought nothing and has no notes leaves no line in the log.
    if (report.received.total() > 0 || !report.received.notes.empty()) {
      const Catalogue texts(state.languageCode());
      logSync(roundSummary(report, texts) + " " + receivedSummary(report.received, texts));
    }
    return std::nullopt;
  } catch (const SyncError& error) {
    // The state may not have been built or loaded when this is thrown, so the language comes from
    // the preferences.
    logSync("The calendar sync failed: " +
            syncErrorText(error.problem(), error.detail(), Catalogue(storedLanguageCode(preferences))));
    return error.problem();
  } catch (const std::exception& error) {
    logSync(std::string("The calendar sync failed: ") + error.what());
    // An empty result would tell the schedule that the round went well, so every other failure
    // needs a problem too.
    return SyncProblem::badAnswer;
  }
}

}  // namespace

AgentSync::AgentSync(std::filesystem::path dataDir, Clock clock)
    : dataDir_(std::move(dataDir)), clock_(std::move(clock)) {
  pool_.setMaxThreadCount(1);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &AgentSync::runRound);
  // Qt's timers stand still in suspend and under a test's clock: the wait is worked out again.
  connect(&platform::WallClockWatch::instance(), &platform::WallClockWatch::jumped, this, &AgentSync::arm);
  if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
    const QNetworkInformation* network = QNetworkInformation::instance();
    online_ = network->reachability() == QNetworkInformation::Reachability::Online;
    connect(network, &QNetworkInformation::reachabilityChanged, this, &AgentSync::reachabilityChanged);
  }
}

AgentSync::~AgentSync() {
  // The worker's task still uses this object to queue its result, so the object must outlive it.
  pool_.waitForDone();
}

SyncSchedule::Moment AgentSync::moment() const {
  return SyncSchedule::Moment{
      std::chrono::duration_cast<SyncSchedule::Moment::duration>(instantOf(clock_()).time_since_epoch())};
}

void AgentSync::start() {
  if (schedule_) return;
  schedule_.emplace(moment());
  arm();
}

void AgentSync::arm() {
  // A round still running is not overtaken: roundEnded() calls this again once it is over.
  if (!schedule_ || busy_) return;
  const std::optional<SyncSchedule::Moment> next = schedule_->nextRound();
  if (!next) return timer_.stop();
  const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*next - moment());
  // A moment already past gives a negative wait, raised to 0: due 10:15 and now 10:20 means a
  // round at once.
  timer_.start(std::max(wait, std::chrono::milliseconds{0}));
}

void AgentSync::runRound() {
  if (!schedule_ || busy_) return;
  // A timer of the system's clock may come early under a test's: the schedule's moment decides.
  if (const auto next = schedule_->nextRound(); !next || *next > moment()) return arm();
  busy_ = true;
  // The worker gets copies of the directory and the clock; busy_, schedule_ and timer_ are touched
  // on the object's thread only, so they need no lock.
  pool_.start([this, dataDir = dataDir_, clock = clock_] {
    const std::optional<SyncProblem> fault = roundOver(dataDir, clock);
    QMetaObject::invokeMethod(
        this, [this, fault] { roundEnded(fault); }, Qt::QueuedConnection);
  });
}

void AgentSync::roundEnded(std::optional<SyncProblem> fault) {
  // Cleared before arm(), which does nothing while a round is marked as running.
  busy_ = false;
  schedule_->finished(moment(), fault);
  arm();
}

void AgentSync::reachabilityChanged(QNetworkInformation::Reachability reachability) {
  const bool online = reachability == QNetworkInformation::Reachability::Online;
  // Only a step from not online to online counts, so a repeated report of Online brings no extra
  // round.
  if (online && !online_ && schedule_) {
    schedule_->resumed(moment());
    arm();
  }
  online_ = online;
}

}  // namespace orvane
