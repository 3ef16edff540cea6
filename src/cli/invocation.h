#pragma once
// A command line of `orvane`, read into what to do and where.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "models/calendar.h"

namespace orvane {
class Catalogue;
}

namespace orvane::cli {

struct PlanCommand {};
struct ExportCommand {
  std::optional<std::filesystem::path> file;  // standard output when absent
};
struct ImportCommand {
  std::filesystem::path file;
};
struct ExportCalendarCommand {
  std::optional<std::filesystem::path> file;  // standard output when absent
};
struct ImportCalendarCommand {
  std::filesystem::path file;
  std::optional<std::string> course;  // for the classes whose course is not found by name
  bool dryRun = false;
  bool yes = false;
};
struct StatsCommand {
  bool json = false;
};
struct SessionsCommand {
  bool json = false;
  std::optional<CalendarDay> from;
  std::optional<CalendarDay> to;
};
struct DoneCommand {
  std::int64_t sessionId = 0;
  std::int64_t rating = 0;
};
struct SkipCommand {
  std::int64_t sessionId = 0;
};
struct MoveCommand {
  std::int64_t sessionId = 0;
  CalendarDay day;
  std::int64_t startMinute = 0;
};
struct AddSessionCommand {
  std::int64_t courseId = 0;
  CalendarDay day;
  std::int64_t startMinute = 0;
  std::int64_t durationMinutes = 0;
  std::optional<std::int64_t> topicId;  // the topic the planner would pick when absent
};
struct ResizeCommand {
  std::int64_t sessionId = 0;
  std::int64_t durationMinutes = 0;
};
struct ReopenCommand {
  std::int64_t sessionId = 0;
};
struct ReleaseCommand {
  std::int64_t sessionId = 0;
};

struct RemindersCommand {
  bool json = false;
};

struct SnapshotsCommand {};
struct RestoreSnapshotCommand {
  std::string name;
};

// The password always comes on standard input, never among the arguments, which any user can read.
struct AccountSetCommand {
  std::string serverUrl;
  std::string user;
  std::optional<std::string> calendar;  // "Orvane Study", made when missing, without one
};
struct AccountShowCommand {};
struct AccountRemoveCommand {};
struct SyncCommand {
  bool passwordOnInput = false;  // for a machine without a keyring, or after the server refused it
};

using Command = std::variant<PlanCommand, ExportCommand, ImportCommand, ExportCalendarCommand,
                             ImportCalendarCommand, StatsCommand, SessionsCommand, DoneCommand, SkipCommand,
                             MoveCommand, AddSessionCommand, ResizeCommand, ReopenCommand, ReleaseCommand,
                             RemindersCommand, SnapshotsCommand, RestoreSnapshotCommand, AccountSetCommand,
                             AccountShowCommand, AccountRemoveCommand, SyncCommand>;

struct Invocation {
  bool help = false;     // nothing else is read then
  bool version = false;  // nor then
  std::optional<std::filesystem::path> dataDir;
  std::optional<LocalDateTime> now;
  std::optional<std::string> languageCode;
  Command command;
};

// Raises UsageError, said in the language of `texts`, when the arguments (without the program name) do
// not follow the usage.
Invocation parseInvocation(std::span<const std::string_view> arguments, const Catalogue& texts);

}  // namespace orvane::cli
