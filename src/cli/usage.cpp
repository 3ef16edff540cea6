#include "cli/usage.h"

namespace orvane::cli {

const std::string_view kUsage =
    R"(Usage: orvane [--data-dir DIR] [--now YYYY-MM-DDTHH:MM[:SS]] [--lang en|es|fr] COMMAND

Commands:
  plan                 generate the plan as the "Generate Plan" button does and print its message
  export FILE|-        write a backup of all data to FILE, or to standard output for -
  import FILE --yes    restore a backup; this replaces all data, so --yes must confirm it
  export-ics FILE|-    write the plan, the classes, the exams and the open tasks as an iCalendar file
  import-ics FILE [--course NAME] [--dry-run|--yes]
                       add the weekly classes of an iCalendar file after asking; --dry-run only
                       prints them, --yes adds them without asking
  stats [--json]       the figures of the dashboard and the reminder feeds, the outlook of each
                       exam ahead and the data of the progress pictures
  sessions [--json] [--from DAY] [--to DAY]
                       the study sessions, from and to a day (YYYY-MM-DD) when given
  done ID RATING       mark a planned session done, with a recall rating of 1 to 5
  skip ID              mark a planned session skipped
  move ID DAY MINUTE   move a planned session to DAY, starting MINUTE minutes after midnight; the
                       session is then placed by hand, and planning again keeps it there
  add-session COURSE_ID DAY MINUTE LENGTH [--topic ID]
                       add a planned study session of LENGTH minutes (15 to 240, in steps of 5) on
                       DAY at MINUTE, placed by hand; without --topic it studies the topic the
                       planner would pick; prints the new session's id
  resize ID LENGTH     make a planned session LENGTH minutes long (15 to 240, ending by midnight);
                       it is then placed by hand
  reopen ID            put a done or skipped session back to planned
  release ID           let the planner place a session placed by hand again
  reminders [--json]   the coming reminders in firing order, and whether a reminder agent runs
  snapshots            the restore points, newest first
  restore-snapshot NAME --yes
                       put back the records of a restore point; --yes must confirm it
  account set URL --user NAME [--calendar NAME] --password-stdin
                       connect to a CalDAV server and choose its calendar NAME (without one,
                       "Orvane Study", made when missing); the password is read from standard input
  account              the calendar account: server, user, calendar, last sync, changes waiting
  account remove       forget the calendar account and its password
  sync [--password-stdin]
                       one round with the account's calendar; prints what it sent and received
)";

const std::string_view kHelpDetails = R"(
Works on the data of Orvane Study without its window.

stats --json prints one object with a member per figure. Records are given by their id; the
figures that take a course (nextExamFor, classMeetingsFor, courseById) are given for every course,
keyed by its id; those that take a day (weekProgress, sessionsOn, meetingsOn) are for today.
examOutlooks gives each exam ahead as onTrack, tight or atRisk with its planned and needed minutes
and its covered topics; studyHeatmap, weeklyCourseMinutes, recallByWeek and comingDays are what the
Progress page draws.
sessions --json prints the sessions in the form a backup file holds them.

reminders prints whether the reminder agent (orvane-reminders) runs for the data directory, then
one line per reminder, fields separated by tabs: moment, kind (session or task), title and body.
These are the reminders the agent, or the window while no agent runs, will show.

A restore point is a copy of the records, taken just before they are replaced or deleted: by plan
(at most one per 10 minutes), import and restore-snapshot, and in the window by deleting all data or
a course. The 20 newest are kept in the folder snapshots of the data directory. snapshots prints
one line per point, fields separated by tabs: name, moment, reason, and the courses and sessions it
holds ("damaged" for both when its file cannot be read). restore-snapshot takes a point of the
records first, so it can be undone; availability, settings and choices stay as they are.

export-ics writes times in the system's time zone, with alarms when reminders are on. Each event
keeps its UID from one export to the next, so a calendar that imports or subscribes to a newer file
updates its events instead of adding them again.

import-ics reads a timetable (one event per class, or weekly series) and folds it into weekly class
meetings. An event goes to the course whose name its title holds (case and accents aside), else to
the course --course names. All-day events, events longer than a day and exams are not classes; they
are listed with the reason. A class meeting already there is not added again.

account set keeps the password in the desktop's keyring (the Secret Service), never in a file of
the data directory. Without a keyring, give it to each sync with --password-stdin. Plain http is
taken only for a server on this computer; elsewhere the address must be https, and the server's
certificate must pass the system's authorities. sync sends the sessions from four weeks back on,
the weekly classes, the exams and the tasks, each only when it changed since it was last sent;
what the server did not take waits for the next sync.

Options:
  --data-dir DIR   the data directory; created when missing, but never its parent.
                   Default: $XDG_DATA_HOME/orvane-study or ~/.local/share/orvane-study, as the window
  --now TIME       the local time to use instead of the clock
  --lang en|es|fr  the language of the plan message (default: the one chosen in the window)
  --help           print this help
  --version        print the version

Exit status: 0 done; 1 the operation was refused (the reason on standard error); 2 wrong usage.
)";

}  // namespace orvane::cli
