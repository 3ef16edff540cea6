/*
 * Opens the data directory, runs one parsed command against the loaded state and turns the outcome
 * into an exit status. runCommand prepares the directory and reports failures; runIn opens the
 * database, preferences and state as one OpenData, chooses the message language and hands the
 * command to CommandRunner through std::visit. The runner's overloads let exceptions pass up to
 * runCommand, which prints them and returns 1. For the two commands that replace all records,
 * runIn can also set a damaged database aside and open a new one before the command runs.
 */
#include "cli/commands.h"

#include <algorithm>
#include <iostream>

#include "backup/backup_codec.h"
#include "backup/text_files.h"
#include "cli/calendar_commands.h"
#include "cli/data_directory_choice.h"
#include "cli/reminder_listing.h"
#include "cli/restore_point_listing.h"
#include "cli/session_listing.h"
#include "cli/stats_report.h"
#include "cli/sync_commands.h"
#include "i18n/app_localizations.h"
#include "i18n/catalogue.h"
#include "i18n/language.h"
#include "i18n/localized_error.h"
#include "i18n/placeholders.h"
#include "models/errors.h"
#include "reminders/agent_presence.h"
#include "reminders/reminder_plan.h"
#include "state/app_state.h"
#include "state/json_file_preference_store.h"
#include "state/plan_action.h"
#include "storage/app_database.h"

namespace orvane::cli {
namespace {

// Each command over the loaded state; returns the exit status.
struct CommandRunner {
  // The members refer to objects that runIn owns, so a runner must not outlive that call.
  // std::visit needs an overload for each alternative of Command: a new command type does not
  // compile until it has one here.
  AppState& state;
  const Catalogue& texts;
  const std::filesystem::path& directory;
  SyncPlace sync;

  int operator()(const PlanCommand&) const {
    const PlanActionOutcome outcome = runPlanAction(state, texts);
    // The outcome's message is printed either way; only the result decides between standard output
    // with 0 and standard error with 1.
    const bool planned = outcome.result == PlanActionResult::planned;
    (planned ? std::cout : std::cerr) << outcome.message << '\n';
    return planned ? 0 : 1;
  }

  int operator()(const ExportCommand& command) const {
    // The backup is encoded in full before the file is touched, so a failure while encoding leaves
    // an existing file as it was.
    const std::string text = encodeBackup(state.exportBackup(), state.now());
    if (command.file)
      writeTextFile(*command.file, text);
    else
      std::cout << text;
    return 0;
  }

  int operator()(const ImportCommand& command) const {
    // The file is read and decoded before restoreBackup is called, so one that cannot be read
    // raises while the records are still untouched.
    state.restoreBackup(readBackupFile(command.file));
    return 0;
  }

  int operator()(const ExportCalendarCommand& command) const {
    return exportCalendarFile(state, texts, directory, command);
  }

  int operator()(const ImportCalendarCommand& command) const {
    return importCalendarFile(state, texts, command, std::cin);
  }

  int operator()(const StatsCommand& command) const {
    const Json report = statsReport(state);
    if (command.json) {
      std::cout << report.dump(2) << '\n';
      return 0;
    }
    // Without --json each top-level entry of the same report becomes one line, its value still
    // written as JSON, so a text value keeps its quotes.
    for (const auto& [name, value] : report.items()) std::cout << name << ": " << value.dump() << '\n';
    return 0;
  }

  int operator()(const SessionsCommand& command) const {
    const std::vector<StudySession> sessions = sessionsBetween(state, command.from, command.to);
    if (command.json)
      std::cout << sessionsJson(sessions).dump(2) << '\n';
    else
      std::cout << sessionsTable(state, sessions);
    return 0;
  }

  int operator()(const DoneCommand& command) const {
    // The state takes a second completion as done already and keeps the first rating; said here, so
    // that a script does not take the rating it gave for stored. A rating out of range is refused first,
    // as the state refuses it.
    const auto& sessions = *state.sessions();
    const auto session = std::find_if(sessions.begin(), sessions.end(),
                                      [&](const StudySession& s) { return s.id == command.sessionId; });
    const bool ratingInRange = command.rating >= 1 && command.rating <= 5;
    // An unknown id or a rating outside 1 to 5 passes this test and goes on to markDone, which
    // decides what to raise.
    if (ratingInRange && session != sessions.end() && session->status == SessionStatus::done)
      throw SessionAlreadyDoneError(command.sessionId);
    state.markDone(command.sessionId, command.rating);
    return 0;
  }

  int operator()(const SkipCommand& command) const {
    state.markSkipped(command.sessionId);
    return 0;
  }

  int operator()(const MoveCommand& command) const {
    state.moveSession(command.sessionId, command.day, command.startMinute);
    return 0;
  }

  int operator()(const AddSessionCommand& command) const {
    const LocalDateTime day(command.day);
    // A topic given with --topic is used as it is; otherwise the state picks one for the course
    // and day, and the session may end up with none.
    const std::optional<std::int64_t> topic =
        command.topicId ? command.topicId : state.topicToStudy(command.courseId, day);
    const StudySession added =
        state.addSession(command.courseId, day, command.startMinute, command.durationMinutes, topic);
    // The new id is the whole output, in the form that done, skip and move take as their ID.
    std::cout << added.id << '\n';
    return 0;
  }

  int operator()(const ResizeCommand& command) const {
    state.resizeSession(command.sessionId, command.durationMinutes);
    return 0;
  }

  int operator()(const ReopenCommand& command) const {
    // Other results stay silent. The exit status is 0 in both cases, so a script sees the
    // difference only in the output.
    if (state.reopenSession(command.sessionId) == ReopenResult::topicKeptAsItIs)
      std::cout << backToPlanned(texts, true) << '\n';
    return 0;
  }

  int operator()(const ReleaseCommand& command) const {
    state.releaseSession(command.sessionId);
    return 0;
  }

  int operator()(const RemindersCommand& command) const {
    const std::vector<Reminder> plan = plannedRemindersOf(state, instantOf(state.now()));
    const std::optional<std::int64_t> agent = runningReminderAgent(directory);
    if (command.json)
      std::cout << remindersJson(plan, agent).dump(2) << '\n';
    else
      std::cout << remindersTable(plan, agent);
    return 0;
  }

  int operator()(const SnapshotsCommand&) const {
    std::cout << restorePointsTable(state.restorePoints());
    return 0;
  }

  int operator()(const RestoreSnapshotCommand& command) const {
    state.restoreToPoint(command.name);
    return 0;
  }

  int operator()(const AccountSetCommand& command) const { return setAccount(sync, command); }
  int operator()(const AccountShowCommand&) const { return showAccount(sync); }
  int operator()(const AccountRemoveCommand&) const { return removeAccount(sync); }
  int operator()(const SyncCommand& command) const { return syncCalendar(sync, command); }
};

// Everything a command works on, opened from the data directory.
struct OpenData {
  // Members are built in the order of their declarations, not of this list: the state and the
  // restore points take *database, so `database` has to stay declared first. The state is given
  // the address of a sibling member, so an OpenData must stay where it was built; runIn holds it
  // through a unique_ptr. The restore points are set before load() runs.
  OpenData(const std::filesystem::path& directory, const Clock& clock)
      : database(AppDatabase::open(directory)),
        preferences(directory / JsonFilePreferenceStore::kFileName),
        state(*database, preferences, nullptr, clock),
        restorePoints(*database, directory) {
    state.setRestorePoints(&restorePoints);
    state.load();
  }

  std::unique_ptr<AppDatabase> database;
  JsonFilePreferenceStore preferences;
  AppState state;
  RestorePoints restorePoints;
};

// Decides which commands may go on after a damaged database. readRestoreSource takes the command
// to be one of these two, so a third added here needs a branch there as well.
bool replacesAllRecords(const Command& command) {
  return std::holds_alternative<ImportCommand>(command) ||
         std::holds_alternative<RestoreSnapshotCommand>(command);
}

// Reads what a restore would put back, raising before anything is moved when it cannot be.
void readRestoreSource(const Command& command, const std::filesystem::path& directory) {
  // The content read is dropped, as only the exception matters here; the command reads its source
  // again when it runs. For a command that is neither of the two, std::get would raise
  // bad_variant_access.
  if (const auto* import = std::get_if<ImportCommand>(&command))
    readBackupFile(import->file);
  else
    RestorePoints::readIn(directory, std::get<RestoreSnapshotCommand>(command).name);
}

// Reads the preferences file alone, so that an error can be told in the user's language even when
// the database did not open.
std::string storedLanguage(const std::filesystem::path& directory) {
  return storedLanguageCode(JsonFilePreferenceStore(directory / JsonFilePreferenceStore::kFileName));
}

int runIn(const std::filesystem::path& directory, const Invocation& invocation) {
  // Listing reads only the points: it works beside a database that cannot be read.
  if (std::holds_alternative<SnapshotsCommand>(invocation.command)) {
    std::cout << restorePointsTable(RestorePoints::listIn(directory));
    return 0;
  }
  // With --now the clock stands still: each call returns the given time for the whole run,
  // including the call that sets a damaged database aside.
  const Clock clock = invocation.now ? Clock([now = *invocation.now] { return now; }) : Clock(systemNow);
  std::unique_ptr<OpenData> data;
  std::optional<std::filesystem::path> setAside;
  try {
    data = std::make_unique<OpenData>(directory, clock);
  } catch (const DamagedDatabaseError&) {
    // A restore is the way out of a damaged database: the damaged file is kept beside a new one.
    if (!replacesAllRecords(invocation.command)) throw;
    // This order matters: a missing or unreadable backup raises here, while the damaged file is
    // still in its place. Only then is it moved, and the second OpenData starts without it.
    readRestoreSource(invocation.command, directory);
    setAside = AppDatabase::setAsideDamaged(directory, clock());
    data = std::make_unique<OpenData>(directory, clock);
  }
  // Built only after the data is open, because without --lang the language is the one the state
  // holds.
  const Catalogue texts(invocation.languageCode.value_or(data->state.languageCode()));
  const SyncPlace sync{data->state, *data->database, data->preferences, std::cin, texts};
  const int status = std::visit(CommandRunner{data->state, texts, directory, sync}, invocation.command);
  // Reached only when the command returned without raising, since the message says that the
  // records have been restored.
  if (setAside) {
    const std::string file = (directory / AppDatabase::kFileName).string();
    std::cout << fillPlaceholder(
                     fillPlaceholder(texts.i18n("The database {file} could not be read, so it was kept as "
                                                "{kept}; {file} now holds the restored records."),
                                     "file", file),
                     "kept", setAside->string())
              << '\n';
  }
  return status;
}

}  // namespace

int runCommand(const Invocation& invocation) {
  // Stands outside the try block, so what it raises goes to the caller instead of becoming status
  // 1.
  const std::filesystem::path directory = prepareDataDirectory(invocation.dataDir);
  try {
    return runIn(directory, invocation);
  } catch (const std::exception& error) {
    // The catalogue is built anew, because the one in runIn is gone by now, or was never made if
    // opening failed.
    std::cerr << localizedErrorOrOwnText(
                     error, Catalogue(invocation.languageCode.value_or(storedLanguage(directory))))
              << '\n';
    return 1;
  }
}

}  // namespace orvane::cli
