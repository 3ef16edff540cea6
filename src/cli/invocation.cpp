/*
 * Sorts the raw arguments into options and words, then reads them into an Invocation with the
 * global settings and one command. sortArguments knows which options exist and which take a value,
 * but not where they belong; that is checked when a command's branch calls operands() with its
 * operand count and the options it allows. A branch therefore calls operands() before it indexes
 * the result. Values go through the readers of argument_values, and wrong usage surfaces as a
 * UsageError. The sorted views point into the caller's arguments, while the Invocation holds
 * copies.
 */
#include "cli/invocation.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <vector>

#include "cli/argument_values.h"
#include "cli/usage.h"
#include "i18n/catalogue.h"
#include "i18n/language.h"
#include "i18n/placeholders.h"

namespace orvane::cli {
namespace {

// Accepted by operands() for any command, without being named in its list.
constexpr std::array<std::string_view, 3> kGlobalOptions = {"--data-dir", "--now", "--lang"};
// An option listed here takes the next argument as its value; one in neither this list nor
// kSwitches is unknown. A new option has to be added to one of them and to the list of each
// command that allows it.
constexpr std::array<std::string_view, 9> kOptionsWithValue = {
    "--data-dir", "--now", "--lang", "--from", "--to", "--course", "--topic", "--user", "--calendar"};
constexpr std::array<std::string_view, 4> kSwitches = {"--json", "--yes", "--dry-run", "--password-stdin"};

template <typename Names>
bool contains(const Names& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Wrong usage, said in the user's language with the values it names.
UsageError refusal(const Catalogue& texts, const char* text,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values = {}) {
  // The error is returned, not thrown, so that the `throw` stands at the call and the reader sees
  // the flow end there.
  return UsageError(fillPlaceholders(texts.i18n(text), values));
}

// The arguments sorted into options and words; options may stand anywhere.
struct Arguments {
  const Catalogue& texts;
  bool help = false;
  bool version = false;
  // Keys and values are views, so the caller's arguments must outlive this object.
  std::map<std::string_view, std::string_view> options;  // a switch maps to ""
  std::vector<std::string_view> words;                   // the command, then its operands

  std::optional<std::string_view> option(std::string_view name) const {
    // Absent gives nullopt and a switch that was given gives "", so callers test a switch for
    // presence, not for its text.
    const auto it = options.find(name);
    return it == options.end() ? std::nullopt : std::optional(it->second);
  }

  // Checks that the command has `count` operands and no option but the global ones and `allowed`.
  std::span<const std::string_view> operands(std::size_t count,
                                             std::initializer_list<std::string_view> allowed = {}) const {
    // Options are checked before the operand count, in the map's sorted order: of several that do
    // not fit, the first by name is reported. words.front() needs a command, which readCommand has
    // made sure of.
    for (const auto& [name, value] : options) {
      if (!contains(kGlobalOptions, name) && !contains(allowed, name))
        throw refusal(texts, N_("{option} does not go with {command}"),
                      {{"option", name}, {"command", words.front()}});
    }
    // The command itself is among the words: "move 7 2024-03-01 600" has four words and three
    // operands.
    if (words.size() - 1 != count) {
      const std::string text = texts.i18np("{command} takes 1 operand", "{command} takes {n} operands",
                                           static_cast<std::int64_t>(count));
      throw UsageError(fillPlaceholder(text, "command", words.front()));
    }
    // The span points into `words` and is valid only as long as this object.
    return std::span(words).subspan(1);
  }
};

Arguments sortArguments(std::span<const std::string_view> arguments, const Catalogue& texts) {
  Arguments sorted{texts, false, false, {}, {}};
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help") {
      sorted.help = true;
      continue;
    }
    if (argument == "--version") {
      sorted.version = true;
      continue;
    }
    // Only two dashes start an option, so "-" for standard output and a number such as -5 count as
    // words.
    if (!argument.starts_with("--")) {
      sorted.words.push_back(argument);
      continue;
    }
    std::string_view value;
    if (contains(kOptionsWithValue, argument)) {
      if (i + 1 == arguments.size())
        throw refusal(texts, N_("{option} needs a value"), {{"option", argument}});
      // The next argument is taken whatever it looks like: in "--course --yes" the course is
      // "--yes" and the switch is not set.
      value = arguments[++i];
    } else if (!contains(kSwitches, argument)) {
      throw refusal(texts, N_("unknown option '{option}'"), {{"option", argument}});
    }
    // emplace does not replace an existing key, and its false result reveals the repetition. This
    // covers switches too, but not --help and --version, which never reach this line.
    if (!sorted.options.emplace(argument, value).second)
      throw refusal(texts, N_("{option} is given twice"), {{"option", argument}});
  }
  return sorted;
}

std::optional<CalendarDay> optionalDay(const Arguments& arguments, std::string_view name) {
  const auto text = arguments.option(name);
  return text ? std::optional(readDay(*text, arguments.texts)) : std::nullopt;
}

Command readAccountCommand(const Arguments& arguments) {
  if (arguments.words.size() == 1) {
    // The count is known to fit here; the call is made to refuse options that do not go with a
    // plain "account".
    arguments.operands(0);
    return AccountShowCommand{};
  }
  const std::string_view action = arguments.words[1];
  if (action == "remove") {
    arguments.operands(1);
    return AccountRemoveCommand{};
  }
  const Catalogue& texts = arguments.texts;
  // Checked before the operands are counted, so a mistyped action is named itself instead of
  // causing a complaint about the count.
  if (action != "set")
    throw refusal(texts, N_("account takes set, remove or nothing, not '{word}'"), {{"word", action}});
  // The operands include the action: for "set URL" there are two, and index 1 is the address.
  const std::string_view url = arguments.operands(2, {"--user", "--calendar", "--password-stdin"})[1];
  const auto user = arguments.option("--user");
  if (!user || user->empty()) throw refusal(texts, N_("account set needs --user NAME"));
  if (!arguments.option("--password-stdin"))
    throw refusal(texts, N_("account set reads the password from standard input; add --password-stdin"));
  const auto calendar = arguments.option("--calendar");
  return AccountSetCommand{std::string(url), std::string(*user),
                           calendar ? std::optional<std::string>(*calendar) : std::nullopt};
}

Command readCommand(const Arguments& arguments) {
  const Catalogue& texts = arguments.texts;
  if (arguments.words.empty()) throw refusal(texts, N_("no command given"));
  const std::string_view name = arguments.words.front();
  // Read before the command is known. A command that does not allow --json still refuses it in
  // operands().
  const bool json = arguments.option("--json").has_value();
  if (name == "plan") {
    arguments.operands(0);
    return PlanCommand{};
  }
  if (name == "export") {
    const std::string_view file = arguments.operands(1)[0];
    // "-" becomes an absent file, which the command takes as standard output; export-ics does the
    // same.
    return ExportCommand{file == "-" ? std::nullopt : std::optional<std::filesystem::path>(file)};
  }
  if (name == "import") {
    const std::string_view file = arguments.operands(1, {"--yes"})[0];
    if (!arguments.option("--yes"))
      throw refusal(texts, N_("import replaces all data; add --yes to confirm"));
    return ImportCommand{file};
  }
  if (name == "export-ics") {
    const std::string_view file = arguments.operands(1)[0];
    return ExportCalendarCommand{file == "-" ? std::nullopt : std::optional<std::filesystem::path>(file)};
  }
  if (name == "import-ics") {
    const std::string_view file = arguments.operands(1, {"--course", "--dry-run", "--yes"})[0];
    const auto course = arguments.option("--course");
    const bool dryRun = arguments.option("--dry-run").has_value();
    const bool yes = arguments.option("--yes").has_value();
    // Reuses the message for a misplaced option with --yes in the place of the command: "--dry-run
    // does not go with --yes".
    if (dryRun && yes)
      throw refusal(texts, N_("{option} does not go with {command}"),
                    {{"option", "--dry-run"}, {"command", "--yes"}});
    return ImportCalendarCommand{file, course ? std::optional<std::string>(*course) : std::nullopt, dryRun,
                                 yes};
  }
  if (name == "stats") {
    arguments.operands(0, {"--json"});
    return StatsCommand{json};
  }
  if (name == "sessions") {
    arguments.operands(0, {"--json", "--from", "--to"});
    // Values in braces are evaluated from left to right, so when both days are wrong the message
    // is about --from. Their order relative to each other is not checked here.
    return SessionsCommand{json, optionalDay(arguments, "--from"), optionalDay(arguments, "--to")};
  }
  if (name == "done") {
    const auto operands = arguments.operands(2);
    // "done 7 4" gives session 7 and rating 4. Only the number format is checked here; the range
    // of the rating is left to the command's run.
    return DoneCommand{readWholeNumber(operands[0], "ID", texts),
                       readWholeNumber(operands[1], "RATING", texts)};
  }
  if (name == "skip") return SkipCommand{readWholeNumber(arguments.operands(1)[0], "ID", texts)};
  if (name == "move") {
    const auto operands = arguments.operands(3);
    return MoveCommand{readWholeNumber(operands[0], "ID", texts), readDay(operands[1], texts),
                       readWholeNumber(operands[2], "MINUTE", texts)};
  }
  if (name == "add-session") {
    const auto operands = arguments.operands(4, {"--topic"});
    const auto topic = arguments.option("--topic");
    return AddSessionCommand{readWholeNumber(operands[0], "COURSE_ID", texts), readDay(operands[1], texts),
                             readWholeNumber(operands[2], "MINUTE", texts),
                             readWholeNumber(operands[3], "LENGTH", texts),
                             topic ? std::optional(readWholeNumber(*topic, "--topic", texts)) : std::nullopt};
  }
  if (name == "resize") {
    const auto operands = arguments.operands(2);
    return ResizeCommand{readWholeNumber(operands[0], "ID", texts),
                         readWholeNumber(operands[1], "LENGTH", texts)};
  }
  if (name == "reopen") return ReopenCommand{readWholeNumber(arguments.operands(1)[0], "ID", texts)};
  if (name == "release") return ReleaseCommand{readWholeNumber(arguments.operands(1)[0], "ID", texts)};
  if (name == "reminders") {
    arguments.operands(0, {"--json"});
    return RemindersCommand{json};
  }
  if (name == "snapshots") {
    arguments.operands(0);
    return SnapshotsCommand{};
  }
  if (name == "restore-snapshot") {
    const std::string_view point = arguments.operands(1, {"--yes"})[0];
    if (!arguments.option("--yes"))
      throw refusal(texts, N_("restore-snapshot replaces all records; add --yes to confirm"));
    return RestoreSnapshotCommand{std::string(point)};
  }
  if (name == "account") return readAccountCommand(arguments);
  if (name == "sync") {
    arguments.operands(0, {"--password-stdin"});
    // Optional here, unlike in "account set", which refuses to go on without it.
    return SyncCommand{arguments.option("--password-stdin").has_value()};
  }
  throw refusal(texts, N_("unknown command '{command}'"), {{"command", name}});
}

}  // namespace

Invocation parseInvocation(std::span<const std::string_view> arguments, const Catalogue& texts) {
  const Arguments sorted = sortArguments(arguments, texts);
  Invocation invocation;
  // Help wins over version, and neither needs a command. The variant then still holds its first
  // alternative, PlanCommand, so a caller must look at both flags before running the command.
  // Unknown or repeated options have already been refused by sortArguments, even beside --help.
  if (sorted.help) {
    invocation.help = true;
    return invocation;
  }
  if (sorted.version) {
    invocation.version = true;
    return invocation;
  }
  if (const auto dir = sorted.option("--data-dir")) {
    // An empty value, as from an unset shell variable, is refused instead of being passed on as an
    // empty path.
    if (dir->empty()) throw refusal(texts, N_("--data-dir needs a directory"));
    invocation.dataDir = std::filesystem::path(*dir);
  }
  if (const auto now = sorted.option("--now")) invocation.now = readLocalTime(*now, texts);
  if (const auto code = sorted.option("--lang")) {
    if (!isSupportedLanguage(*code)) {
      std::string codes;
      // Joins the codes with single spaces and none in front: "en" and "es" would give "en es".
      for (const std::string_view supported : supportedLanguageCodes())
        codes += (codes.empty() ? "" : " ") + std::string(supported);
      throw refusal(texts, N_("--lang takes one of {codes}, not '{code}'"),
                    {{"codes", codes}, {"code", *code}});
    }
    invocation.languageCode = std::string(*code);
  }
  // Comes last, so a wrong global value is reported before anything wrong with the command itself.
  invocation.command = readCommand(sorted);
  return invocation;
}

}  // namespace orvane::cli
