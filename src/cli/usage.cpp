/*
 * Builds the usage and help texts from constant tables. usageText joins the form of the command
 * line with the commands; helpText starts from that, then adds the detail paragraphs, the options
 * and the exit statuses. Descriptions are translated through the Catalogue when a text is built
 * and are wrapped afterwards, so the line breaks follow the translated words. section sets a table
 * in two columns and fills {codes} with the supported languages. Both public functions return
 * their text and print nothing.
 */
#include "cli/usage.h"

#include <string_view>

#include "i18n/catalogue.h"
#include "i18n/language.h"
#include "i18n/placeholders.h"

namespace orvane::cli {
namespace {

// Help lines are filled to this many characters; translations are wrapped the same way.
constexpr std::size_t kWidth = 100;

// An entry of the Commands or Options section: what is typed ({codes} standing for the languages), and
// what it does.
struct HelpEntry {
  // The form is shown untranslated, since it is what the user types; the description is the key
  // that section hands to the Catalogue.
  std::string_view form;
  const char* description;
};

// Printed in this order. N_ marks a string for translation without translating it, which lets the
// table be constexpr; the lookup waits until section runs with a Catalogue.
constexpr HelpEntry kCommands[] = {
    {"plan", N_("generate the plan as the \"Generate Plan\" button does and print its message")},
    {"export FILE|-", N_("write a backup of all data to FILE, or to standard output for -")},
    {"import FILE --yes", N_("restore a backup; this replaces all data, so --yes must confirm it")},
    {"export-ics FILE|-",
     N_("write the plan, the classes, the exams and the open tasks as an iCalendar file")},
    {"import-ics FILE [--course NAME] [--dry-run|--yes]",
     N_("add the weekly classes of an iCalendar file after asking; --dry-run only prints them, --yes adds "
        "them without asking")},
    {"stats [--json]",
     N_("the figures of the dashboard and the reminder feeds, the outlook of each exam ahead and the data "
        "of the progress pictures")},
    {"sessions [--json] [--from DAY] [--to DAY]",
     N_("the study sessions, from and to a day (YYYY-MM-DD) when given")},
    {"done ID RATING", N_("mark a planned session done, with a recall rating of 1 to 5")},
    {"skip ID", N_("mark a planned session skipped")},
    {"move ID DAY MINUTE",
     N_("move a planned session to DAY, starting MINUTE minutes after midnight; the session is then placed "
        "by hand, and planning again keeps it there")},
    {"add-session COURSE_ID DAY MINUTE LENGTH [--topic ID]",
     N_("add a planned study session of LENGTH minutes (15 to 240, in steps of 5) on DAY at MINUTE, placed "
        "by hand; without --topic it studies the topic the planner would pick; prints the new session's "
        "id")},
    {"resize ID LENGTH",
     N_("make a planned session LENGTH minutes long (15 to 240, ending by midnight); it is then placed by "
        "hand")},
    {"reopen ID", N_("put a done or skipped session back to planned")},
    {"release ID", N_("let the planner place a session placed by hand again")},
    {"reminders [--json]", N_("the coming reminders in firing order, and whether a reminder agent runs")},
    {"snapshots", N_("the restore points, newest first")},
    {"restore-snapshot NAME --yes", N_("put back the records of a restore point; --yes must confirm it")},
    {"account set URL --user NAME [--calendar NAME] --password-stdin",
     N_("connect to a CalDAV server and choose its calendar NAME (without one, \"Orvane Study\", made when "
        "missing); the password is read from standard input")},
    {"account", N_("the calendar account: server, user, calendar, last sync, changes waiting")},
    {"account remove", N_("forget the calendar account and its password")},
    {"sync [--password-stdin]",
     N_("one round with the account's calendar; prints what it sent and received")},
};

// section sets these at indent 19, where a form of up to 15 characters shares the line with its
// description: "--data-dir DIR" has 14.
constexpr HelpEntry kOptions[] = {
    {"--data-dir DIR", N_("the data directory; created when missing, but never its parent.\nDefault: "
                          "$XDG_DATA_HOME/orvane-study or ~/.local/share/orvane-study, as the window")},
    {"--now TIME", N_("the local time to use instead of the clock")},
    {"--lang {codes}", N_("the language of the messages (default: the one chosen in the window)")},
    {"--help", N_("print this help")},
    {"--version", N_("print the version")},
};

// What --help says between the usage and the options, a paragraph each.
constexpr const char* kDetails[] = {
    N_("Works on the data of Orvane Study without its window."),
    N_("stats --json prints one object with a member per figure. Records are given by their id; the "
       "figures that take a course (nextExamFor, classMeetingsFor, courseById) are given for every course, "
       "keyed by its id; those that take a day (weekProgress, sessionsOn, meetingsOn) are for today. "
       "examOutlooks gives each exam ahead as onTrack, tight or atRisk with its planned and needed minutes "
       "and its covered topics; studyHeatmap, weeklyCourseMinutes, recallByWeek and comingDays are what the "
       "Progress page draws.\nsessions --json prints the sessions in the form a backup file holds them."),
    N_("reminders prints whether the reminder agent (orvane-reminders) runs for the data directory, then "
       "one line per reminder, fields separated by tabs: moment, kind (session or task), title and body. "
       "These are the reminders the agent, or the window while no agent runs, will show."),
    N_("A restore point is a copy of the records, taken just before they are replaced or deleted: by plan "
       "(at most one per 10 minutes), import and restore-snapshot, and in the window by deleting all data or "
       "a course. The 20 newest are kept in the folder snapshots of the data directory. snapshots prints "
       "one line per point, fields separated by tabs: name, moment, reason, and the courses and sessions it "
       "holds (\"damaged\" for both when its file cannot be read). restore-snapshot takes a point of the "
       "records first, so it can be undone; availability, settings and choices stay as they are."),
    N_("export-ics writes times in the system's time zone, with alarms when reminders are on. Each event "
       "keeps its UID from one export to the next, so a calendar that imports or subscribes to a newer file "
       "updates its events instead of adding them again."),
    N_("import-ics reads a timetable (one event per class, or weekly series) and folds it into weekly class "
       "meetings. An event goes to the course whose name its title holds (case and accents aside), else to "
       "the course --course names. All-day events, events longer than a day and exams are not classes; they "
       "are listed with the reason. A class meeting already there is not added again."),
    N_("account set keeps the password in the desktop's keyring (the Secret Service), never in a file of "
       "the data directory. Without a keyring, give it to each sync with --password-stdin. Plain http is "
       "taken only for a server on this computer; elsewhere the address must be https, and the server's "
       "certificate must pass the system's authorities. sync sends the sessions from four weeks back on, "
       "the weekly classes, the exams and the tasks, each only when it changed since it was last sent; "
       "what the server did not take waits for the next sync."),
};

// The languages --lang takes, as the usage writes them: "en|es|fr".
std::string languageChoices() {
  // Built from the supported codes, so a language added there shows up in usage and help without a
  // change here. The separator goes before each code but the first.
  std::string codes;
  for (const std::string_view code : supportedLanguageCodes())
    codes += (codes.empty() ? "" : "|") + std::string(code);
  return codes;
}

// Characters as a terminal counts them, not bytes: "é" takes one column.
std::size_t columns(std::string_view text) {
  std::size_t count = 0;
  // In UTF-8 the bytes after a character's first have 10 as their top bits, and these are skipped.
  // "é" is 0xC3 0xA9: the first byte counts, while 0xA9 & 0xC0 is 0x80 and does not.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// `text` filled word by word into lines of kWidth that start at column `indent`; the first line goes
// on from column `first`. A line break in the text is kept.
std::string wrapped(std::string_view text, std::size_t indent, std::size_t first) {
  std::string out;
  // column holds the columns already used on the current line; lineStart says that no word is on
  // it yet, so the next one gets neither a space nor a wrap before it.
  std::size_t column = first;
  bool lineStart = true;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of(" \n");
    const std::string_view word = text.substr(0, end);
    // The 1 is the space before the word. At column 95 a word of 4 fits, as 95 + 1 + 4 = 100, and
    // a word of 5 moves down. The first word of a line is not tested, so one wider than the line
    // is written whole and runs over.
    if (!lineStart && column + 1 + columns(word) > kWidth) {
      out += '\n' + std::string(indent, ' ');
      column = indent;
      lineStart = true;
    }
    if (!lineStart) {
      out += ' ';
      ++column;
    }
    out += word;
    column += columns(word);
    lineStart = false;
    // The last word has no separator after it. Stopping here matters: npos + 1 wraps to 0, so
    // remove_prefix would take nothing off and the loop would not end.
    if (end == std::string_view::npos) break;
    if (text[end] == '\n') {
      out += '\n' + std::string(indent, ' ');
      column = indent;
      lineStart = true;
    }
    text.remove_prefix(end + 1);
  }
  // Callers rely on this final line break: section starts the next entry right after it, and
  // helpText adds one more to get a blank line between paragraphs.
  return out + '\n';
}

// A section's entries: the form, then what it does from column `indent`, or from the next line when
// the form reaches that far.
std::string section(const HelpEntry* begin, const HelpEntry* end, std::size_t indent,
                    const Catalogue& texts) {
  std::string out;
  for (const HelpEntry* entry = begin; entry != end; ++entry) {
    // Filled before it is measured, because the padding below depends on the length of the final
    // form.
    const std::string form = fillPlaceholder(entry->form, "codes", languageChoices());
    out += "  " + form;
    // The 2 is the margin in front of the form. Bytes serve as columns here, which works because
    // the forms in both tables are ASCII.
    const std::size_t used = 2 + form.size();
    // At least two spaces must separate the columns. With indent 23, "reminders [--json]" uses 2 +
    // 18 = 20 and gets 3 spaces; a form of 20 characters uses 22, and as 24 is more than 23 its
    // description starts on the next line. The test also keeps indent - used from wrapping round
    // to a huge unsigned count.
    if (used + 2 > indent)
      out += '\n' + std::string(indent, ' ');
    else
      out += std::string(indent - used, ' ');
    // Both numbers are indent, since either branch above leaves the output at that column.
    out += wrapped(texts.i18n(entry->description), indent, indent);
  }
  return out;
}

}  // namespace

std::string usageText(const Catalogue& texts) {
  // Filled apart from the translated sentence, so a translation holds just {form} and the syntax
  // stays the same in every language.
  const std::string form =
      fillPlaceholder("orvane [--data-dir DIR] [--now YYYY-MM-DDTHH:MM[:SS]] [--lang {codes}] COMMAND",
                      "codes", languageChoices());
  return fillPlaceholder(texts.i18n("Usage: {form}"), "form", form) + "\n\n" +
         std::string(texts.i18n("Commands:")) + '\n' +
         section(std::begin(kCommands), std::end(kCommands), 23, texts);
}

std::string helpText(const Catalogue& texts) {
  std::string out = usageText(texts);
  for (const char* paragraph : kDetails) out += '\n' + wrapped(texts.i18n(paragraph), 0, 0);
  out += '\n' + std::string(texts.i18n("Options:")) + '\n' +
         section(std::begin(kOptions), std::end(kOptions), 19, texts);
  // These numbers describe what main returns, such as 2 for a UsageError and 1 when runCommand
  // throws, so the two must change together.
  return out + '\n' +
         wrapped(
             texts.i18n("Exit status: 0 done; 1 the operation was refused (the reason on standard error); "
                        "2 wrong usage."),
             0, 0);
}

}  // namespace orvane::cli
