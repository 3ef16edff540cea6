/*
 * Runs a calendar account's sync as a chain of jobs on one worker thread, each handing its result
 * back to the window's thread, where the status, the schedule and the app's state are touched. A
 * round goes from the timer to runRound(), received(), send() and roundEnded(), which saves the
 * outcome and arms the timer again; a conflict found while sending leads back through received()
 * once its changes are read. Setting up takes two calls in order: connectAccount() leaves an
 * offer, and chooseCalendar() uses it up. Rounds start only while there is an account and no
 * password is needed.
 */
#include "app/calendar_sync_runner.h"

#include <memory>
#include <utility>

#include "calendar_files/calendar_content.h"
#include "state/app_state.h"
#include "storage/app_database.h"
#include "sync/account_password.h"
#include "sync/account_setup.h"
#include "sync/calendar_sync.h"
#include "sync/received_changes.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"

namespace orvane {
namespace {

using Steady = std::chrono::steady_clock;

// What the keyring answered at start.
struct KeptPassword {
  // Empty with `noKeyring` false means that the keyring answered but holds no password for this
  // account.
  std::optional<std::string> password;
  bool noKeyring = false;
};

// What a connection found: the calendars, or why not.
struct Connection {
  std::optional<CalendarHome> home;
  std::optional<SyncError> fault;
};

// The account kept once a calendar is chosen, or why not.
struct Choice {
  // Set whenever the calendar was settled, even if the keyring then refused the password:
  // `noKeyring` is reported beside the account, not as a fault.
  std::optional<SyncAccount> account;
  std::optional<SyncError> fault;
  bool noKeyring = false;
};

// What `step` raised, as a fault of the sync: one of another kind than the network's or the server's in
// the same form. Empty when it ended well.
std::optional<SyncError> faultOf(const std::function<void()>& step) {
  // SyncError is caught first so that its own problem survives; roundEnded() needs it to tell a
  // refused password from other faults.
  try {
    step();
    return std::nullopt;
  } catch (const SyncError& error) {
    return error;
  } catch (const std::exception& error) {
    return SyncError(SyncProblem::badAnswer, error.what());
  }
}

}  // namespace

// What one step of a round on the worker gave: the changes read there, to be applied here, or the
// end of the round.
struct CalendarSyncRunner::RoundResult {
  // A fault ends the round. Without one, `changes` decides what follows: set, they are applied
  // here and sending follows; empty, the round is complete.
  std::optional<SyncError> fault;
  std::size_t waiting = 0;
  std::size_t sent = 0;
  // The state's time when the job was handed over, which becomes the account's last sync time if
  // the round succeeds.
  LocalDateTime at;
  std::optional<ServerChanges> changes;
};

CalendarSyncRunner::CalendarSyncRunner(AppScope& scope, PreferenceStore& preferences,
                                       std::filesystem::path dataDir, QObject* parent)
    : QObject(parent),
      scope_(scope),
      preferences_(preferences),
      dataDir_(std::move(dataDir)),
      schedule_(Steady::now()) {
  // With a single thread, jobs run in the order they were started, so a job started while another
  // runs waits its turn.
  pool_.setMaxThreadCount(1);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &CalendarSyncRunner::runRound);
  connect(&scope_, &AppScope::changed, this, &CalendarSyncRunner::onChanged);
  scope_.services().setCalendarSync(this);
  status_.account = loadSyncAccount(preferences_);
  if (status_.account) lookUpPassword();
}

// Takes back the pointer given to the services in the constructor, so that they are not left with
// one to a destroyed object.
CalendarSyncRunner::~CalendarSyncRunner() {
  scope_.services().setCalendarSync(nullptr);
}

// `work` runs off the window's thread, so callers give it copies of what it needs instead of
// letting it read members; `done` may use the members freely.
template <typename Result>
void CalendarSyncRunner::inBackground(std::function<Result()> work, std::function<void(Result)> done) {
  status_.busy = true;
  announce();
  pool_.start([this, work = std::move(work), done = std::move(done)] {
    auto result = std::make_shared<Result>(work());
    // Back on the window's thread; dropped when this object is gone by then.
    QMetaObject::invokeMethod(
        this,
        [this, done, result] {
          // Cleared before `done`, because `done` may start the next job, which sets it again;
          // clearing it afterwards would show the runner as idle in the middle of a round.
          status_.busy = false;
          done(std::move(*result));
          announce();
        },
        Qt::QueuedConnection);
  });
}

void CalendarSyncRunner::lookUpPassword() {
  const SyncAccount account = *status_.account;
  inBackground<KeptPassword>(
      [account] {
        try {
          return KeptPassword{lookupAccountPassword(account.serverUrl, account.user), false};
        } catch (const SyncError&) {
          return KeptPassword{std::nullopt, true};
        }
      },
      [this](KeptPassword kept) {
        status_.noKeyring = kept.noKeyring;
        // A password the server refused in an earlier run is still asked for, even if the keyring
        // returns it: the refusal was saved with the account.
        status_.passwordNeeded = !kept.password || (status_.account && status_.account->passwordRefused);
        if (kept.password) password_ = *kept.password;
        arm();
      });
}

void CalendarSyncRunner::connectAccount(const std::string& serverUrl, const std::string& user,
                                        const std::string& password) {
  // An earlier offer is dropped at once, so that no calendar can be chosen from it while the new
  // connection is tried. The account in use stays until a choice succeeds.
  offer_.reset();
  status_.offeredCalendars.reset();
  inBackground<Connection>(
      [=] {
        Connection connection;
        connection.fault = faultOf([&] {
          HttpClient http(user, password);
          connection.home = discoverCalendars(http, serverUrl);
        });
        return connection;
      },
      [this, serverUrl, user, password](Connection connection) {
        status_.fault = connection.fault;
        if (!connection.home) return;
        offer_ = Offer{serverUrl, user, password, *connection.home};
        std::vector<std::string> names;
        // Same order as the offer's calendars: the position of a name is the index
        // chooseCalendar() expects.
        for (const CalendarChoice& calendar : offer_->home.calendars) names.push_back(calendar.name);
        status_.offeredCalendars = names;
      });
}

// No index means a new calendar is created under the default name. With three calendars offered, 0
// to 2 are accepted and 3 is ignored, as is a call without an offer.
void CalendarSyncRunner::chooseCalendar(std::optional<std::size_t> offered) {
  if (!offer_ || (offered && *offered >= offer_->home.calendars.size())) return;
  // Taking the offer out makes a second call do nothing; after a failed choice the account must be
  // connected again.
  const Offer offer = *std::exchange(offer_, std::nullopt);
  status_.offeredCalendars.reset();
  const std::string earlierCalendar = status_.account ? status_.account->calendarUrl : std::string();
  const std::filesystem::path directory = dataDir_;
  inBackground<Choice>(
      [=] {
        Choice choice;
        choice.fault = faultOf([&] {
          HttpClient http(offer.user, offer.password);
          const CalendarChoice calendar = offered ? offer.home.calendars[*offered]
                                                  : createCalendar(http, offer.home, kDefaultCalendarName);
          // What was recorded about resources belongs to the earlier calendar. Choosing the same
          // URL again keeps it; without an earlier account the URL compared is empty, so the
          // records are cleared.
          if (calendar.url != earlierCalendar) AppDatabase::open(directory)->forgetAllSyncResources();
          choice.account = SyncAccount{offer.serverUrl, offer.user, calendar.url, calendar.name,
                                       std::nullopt,    false,      std::nullopt};
        });
        // The password goes to the keyring only once the calendar is settled.
        if (choice.fault) return choice;
        try {
          storeAccountPassword(offer.serverUrl, offer.user, offer.password);
        } catch (const SyncError&) {
          choice.noKeyring = true;
        }
        return choice;
      },
      [this, password = offer.password](Choice choice) {
        status_.fault = choice.fault;
        // On a fault, an account already in use stays as it was, with its password.
        if (!choice.account) return;
        saveSyncAccount(preferences_, *choice.account);
        status_.account = choice.account;
        status_.noKeyring = choice.noKeyring;
        status_.passwordNeeded = false;
        password_ = password;
        schedule_.resumed(Steady::now());
        arm();
      });
}

void CalendarSyncRunner::givePassword(const std::string& password) {
  if (!status_.account) return;
  password_ = password;
  status_.passwordNeeded = false;
  status_.fault.reset();
  // Saved as well, or the next start would ask for the password again because of the old refusal.
  status_.account->passwordRefused = false;
  saveSyncAccount(preferences_, *status_.account);
  schedule_.resumed(Steady::now());
  arm();
  announce();
}

void CalendarSyncRunner::syncNow() {
  schedule_.resumed(Steady::now());
  arm();
}

void CalendarSyncRunner::disconnectAccount() {
  timer_.stop();
  offer_.reset();
  const std::filesystem::path directory = dataDir_;
  // Copied for the worker; the status keeps the account until the job has ended.
  const std::optional<SyncAccount> account = status_.account;
  inBackground<bool>(
      [directory, account] {
        if (account) try {
            clearAccountPassword(account->serverUrl, account->user);
          } catch (const SyncError&) {
            // Without a keyring there is no password to forget.
          }
        try {
          AppDatabase::open(directory)->forgetAllSyncResources();
        } catch (const std::exception&) {
          // The state is kept per calendar: another account's calendar starts afresh anyway.
        }
        return true;
      },
      [this](bool) {
        // Only now does the account go. Results of a round that arrive later find none and are
        // dropped by received() and roundEnded().
        removeSyncAccount(preferences_);
        password_.clear();
        status_ = CalendarSyncStatus{};
        schedule_ = SyncSchedule(Steady::now());
      });
}

void CalendarSyncRunner::onChanged() {
  if (!status_.account) return;
  if (status_.busy) {
    // Only noted here; roundEnded() passes it to the schedule, so the timer is not armed in the
    // middle of a round.
    changedDuringRound_ = true;
    return;
  }
  schedule_.changed(Steady::now());
  arm();
}

// Starting the timer replaces its earlier moment, so at most one round is planned.
void CalendarSyncRunner::arm() {
  const std::optional<SyncSchedule::Moment> next = schedule_.nextRound();
  if (!status_.account || status_.passwordNeeded || !next) return timer_.stop();
  const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*next - Steady::now());
  // A moment already past gives a negative wait: 200 ms late becomes 0, and the round starts as
  // soon as the event loop runs.
  timer_.start(static_cast<int>(std::max<std::int64_t>(0, wait.count())));
}

void CalendarSyncRunner::runRound() {
  if (!status_.account || status_.passwordNeeded) return;
  // Another job is under way: the round is not queued behind it, but left to the timer.
  if (status_.busy) return arm();
  const SyncAccount account = *status_.account;
  const std::string password = password_;
  const std::filesystem::path directory = dataDir_;
  const LocalDateTime now = scope_.state().now();
  // A change made before this point is already in the state that send() will snapshot, so it needs
  // no further round.
  changedDuringRound_ = false;
  report_ = RoundReport{};
  inBackground<RoundResult>(
      [=] {
        RoundResult result{std::nullopt, 0, 0, now, std::nullopt};
        result.fault = faultOf([&] {
          const std::unique_ptr<AppDatabase> database = AppDatabase::open(directory);
          HttpClient http(account.user, password);
          result.changes =
              fetchChanges(*database, http, SyncedCalendar{account.calendarUrl, account.calendarName});
        });
        return result;
      },
      [this](RoundResult result) { received(std::move(result), OnConflict::leave); });
}

// The busy flag is raised while applying, so that the changes this makes to the state reach
// onChanged() as part of the round.
void CalendarSyncRunner::received(RoundResult result, OnConflict onConflict) {
  if (!status_.account) return;
  if (result.fault || !result.changes) return roundEnded(result);
  // The state is this thread's: what came is applied here, with a connection of this thread's own.
  status_.busy = true;
  // Kept for send(), which needs them to advance the sync token.
  changes_ = *result.changes;
  result.fault = faultOf([&] {
    report_.received.add(applyChanges(scope_.state(), *AppDatabase::open(dataDir_),
                                      status_.account->calendarUrl, *result.changes));
  });
  status_.busy = false;
  // If applying failed nothing is sent, as the state may lack what the server has.
  if (result.fault) return roundEnded(result);
  send(onConflict);
}

void CalendarSyncRunner::send(OnConflict onConflict) {
  // A snapshot taken here, after what came was applied: the lists it shares are never changed.
  const CalendarContent content = calendarContentOf(scope_.state());
  const LocalDateTime now = scope_.state().now();
  const SyncAccount account = *status_.account;
  const std::string password = password_;
  const std::filesystem::path directory = dataDir_;
  const ServerChanges changes = changes_;
  inBackground<RoundResult>(
      [=] {
        RoundResult result{std::nullopt, 0, 0, now, std::nullopt};
        result.fault = faultOf([&] {
          const std::unique_ptr<AppDatabase> database = AppDatabase::open(directory);
          HttpClient http(account.user, password);
          const SyncedCalendar calendar{account.calendarUrl, account.calendarName};
          CalendarSync sync(*database, http, calendar);
          try {
            // Changed there since it was read: read again and merged here, then sent over it.
            const SyncReport sent = sync.run(content, now, onConflict);
            result.sent = sent.sent;
            // The token advances only after a run without conflicts; a conflict or a failed run
            // leaves it alone.
            if (sent.conflicts > 0)
              result.changes = fetchChanges(*database, http, calendar);
            else
              advanceSyncToken(*database, http, calendar, changes);
          } catch (const SyncError&) {
            // Counted before the exception leaves, while `sync` still exists; `result` is outside
            // the step, so the count survives the fault.
            result.waiting = sync.waitingChanges(content, now);
            throw;
          }
        });
        return result;
      },
      [this](RoundResult result) {
        // Added up over the passes of a round: 5 sent in the first and 1 in the second give 6.
        report_.sent += result.sent;
        if (result.changes && !result.fault) return received(std::move(result), OnConflict::overwrite);
        roundEnded(result);
      });
}

void CalendarSyncRunner::roundEnded(const RoundResult& result) {
  if (!status_.account) return;
  status_.fault = result.fault;
  status_.waiting = result.waiting;
  const std::optional<SyncProblem> problem =
      result.fault ? std::optional(result.fault->problem()) : std::nullopt;
  // A failed round keeps the time and report of the last one that succeeded.
  if (!result.fault) {
    status_.account->lastSyncedAt = toDateText(result.at);
    status_.account->lastReport = report_;
  }
  // Told even when the round failed: changes may have been applied here before the sending broke
  // off.
  if (const std::string summary = receivedSummary(report_.received, scope_.texts()); !summary.empty())
    scope_.services().showMessage(QString::fromStdString(summary));
  if (problem == SyncProblem::wrongPassword) {
    status_.account->passwordRefused = true;
    // Makes arm() stop the timer below, so a refused password is not tried again until a new one
    // is given.
    status_.passwordNeeded = true;
  }
  saveSyncAccount(preferences_, *status_.account);
  schedule_.finished(Steady::now(), problem);
  // After finished(), so that the change is counted from the end of this round, and before arm(),
  // which reads the resulting moment.
  if (std::exchange(changedDuringRound_, false)) schedule_.changed(Steady::now());
  arm();
}

void CalendarSyncRunner::announce() {
  Q_EMIT scope_.services().calendarSyncChanged();
}

}  // namespace orvane
