/*
 * Words a sync report for the student and stores it as JSON that can be read back. The counts sit
 * in an array indexed by ReceivedKind, so one loop index serves for the number, its text and its
 * stored name. Patterns come from the catalogue; the titles, details and lists are then put in
 * here by string replacement. Notes are stored as reason names with their fields, not as finished
 * sentences, so their patterns follow the catalogue passed when they are shown.
 */
#include "sync/received_report.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "i18n/catalogue.h"
#include "models/json_fields.h"

namespace orvane {
namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a kind is added.
std::string kindCount(ReceivedKind kind, std::size_t n, const Catalogue& texts) {
  const auto count = static_cast<std::int64_t>(n);
  switch (kind) {
    case ReceivedKind::sessionMoved:
      return texts.i18np("{n} session moved", "{n} sessions moved", count);
    case ReceivedKind::sessionResized:
      return texts.i18np("{n} session resized", "{n} sessions resized", count);
    case ReceivedKind::sessionSkipped:
      return texts.i18np("{n} session skipped", "{n} sessions skipped", count);
    case ReceivedKind::taskDone:
      return texts.i18np("{n} task done", "{n} tasks done", count);
    case ReceivedKind::taskReopened:
      return texts.i18np("{n} task reopened", "{n} tasks reopened", count);
    case ReceivedKind::taskChanged:
      return texts.i18np("{n} task changed", "{n} tasks changed", count);
    case ReceivedKind::taskDeleted:
      return texts.i18np("{n} task deleted", "{n} tasks deleted", count);
    case ReceivedKind::taskAdded:
      return texts.i18np("{n} task added", "{n} tasks added", count);
  }
  return {};
}

// Returns the pattern with its placeholders still in it; filled() puts in the title and detail.
// For resizedOnBoth the detail must be a bare number, since the pattern itself says "minutes".
std::string_view noteText(ReceivedNoteReason reason, const Catalogue& texts) {
  switch (reason) {
    case ReceivedNoteReason::unreadable:
      return texts.i18n("A calendar entry was skipped: {detail}.");
    case ReceivedNoteReason::editedInPlanner:
      return texts.i18n("\"{what}\" is edited in the course editor: the planner's copy was put back.");
    case ReceivedNoteReason::pastMidnight:
      return texts.i18n(
          "\"{what}\" was not changed: it would end after midnight. The planner's time was put back.");
    case ReceivedNoteReason::intoThePast:
      return texts.i18n("\"{what}\" was not changed: that time has passed. The planner's time was put back.");
    case ReceivedNoteReason::outOfRange:
      return texts.i18n(
          "\"{what}\" was not changed: a session lasts 15 to 240 minutes. The planner's copy was put back.");
    case ReceivedNoteReason::repeating:
      return texts.i18n(
          "\"{what}\" does not repeat: a study session happens once. The planner's copy was put back.");
    case ReceivedNoteReason::movedOnBoth:
      return texts.i18n(
          "\"{what}\" was moved here and on the phone: it stays at this computer's time (the phone "
          "had {detail}).");
    case ReceivedNoteReason::resizedOnBoth:
      return texts.i18n(
          "\"{what}\" was resized here and on the phone: it keeps this computer's length (the phone "
          "had {detail} minutes).");
    case ReceivedNoteReason::noTitle:
      return texts.i18n("A to-do without a title was not added.");
  }
  return {};
}

// The stored names of the kinds and reasons, in the enumerations' order; names, so that one added
// later never makes an old report say another.
constexpr const char* kKindNames[] = {"sessionMoved", "sessionResized", "sessionSkipped", "taskDone",
                                      "taskReopened", "taskChanged",    "taskDeleted",    "taskAdded"};
// Keeps kKindNames[i] in range in the loops below. It checks the length alone: the order has to be
// kept by hand, since position is what links a name to its kind.
static_assert(std::size(kKindNames) == kReceivedKinds);
// Indexed by the reason's value when writing and searched by name when reading, so both tables'
// order matters: intoThePast is the fourth enumerator, value 3, and sits at index 3.
constexpr const char* kReasonNames[] = {"unreadable",  "editedInPlanner", "pastMidnight",
                                        "intoThePast", "outOfRange",      "resizedOnBoth",
                                        "repeating",   "movedOnBoth",     "noTitle"};

// Replaces the first occurrence of a placeholder and leaves a pattern without one as it is, so the
// noTitle text passes through unchanged.
std::string filled(std::string_view pattern, const ReceivedNote& note) {
  std::string text(pattern);
  for (const auto& [key, value] : {std::pair<std::string_view, const std::string&>{"{what}", note.what},
                                   std::pair<std::string_view, const std::string&>{"{detail}", note.detail}})
    if (const auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
  return text;
}

}  // namespace

std::size_t ReceivedReport::total() const {
  // accumulate sums in the type of its initial value, so a plain 0 would add up in int.
  return std::accumulate(counts.begin(), counts.end(), std::size_t{0});
}

void ReceivedReport::add(const ReceivedReport& other) {
  for (std::size_t i = 0; i < kReceivedKinds; ++i) counts[i] += other.counts[i];
  notes.insert(notes.end(), other.notes.begin(), other.notes.end());
}

// The plural follows the total, not the number of kinds listed: two sessions moved and one task
// done give "Received 3 changes: 2 sessions moved, 1 task done."
std::string receivedSummary(const ReceivedReport& report, const Catalogue& texts) {
  const std::size_t total = report.total();
  if (total == 0) return {};
  std::string counts;
  for (std::size_t i = 0; i < kReceivedKinds; ++i)
    if (report.counts[i] > 0)
      counts +=
          (counts.empty() ? "" : ", ") + kindCount(static_cast<ReceivedKind>(i), report.counts[i], texts);
  std::string text = texts.i18np("Received {n} change: {counts}.", "Received {n} changes: {counts}.",
                                 static_cast<std::int64_t>(total));
  // The 8 is the length of "{counts}". A translation has to keep the placeholder: without it
  // find() gives npos and replace() throws std::out_of_range.
  text.replace(text.find("{counts}"), 8, counts);
  return text;
}

Json roundReportToJson(const RoundReport& report) {
  Json notes = Json::array();
  for (const ReceivedNote& note : report.received.notes)
    notes.push_back(Json{{"reason", kReasonNames[static_cast<std::size_t>(note.reason)]},
                         {"what", note.what},
                         {"detail", note.detail}});
  Json counts = Json::object();
  // Zero counts are not written; roundReportFromJson takes a missing name as zero, so the two
  // agree.
  for (std::size_t i = 0; i < kReceivedKinds; ++i)
    if (report.received.counts[i] > 0) counts[kKindNames[i]] = report.received.counts[i];
  return Json{{"sent", report.sent}, {"received", std::move(counts)}, {"notes", std::move(notes)}};
}

// A missing "sent", "received" or "notes", or a value of the wrong type, gives none for the whole
// report.
std::optional<RoundReport> roundReportFromJson(const Json& json) {
  try {
    RoundReport report;
    report.sent = json.at("sent").get<std::size_t>();
    const Json& counts = json.at("received");
    // Asks for the known names instead of walking the object, so a kind this program does not know
    // is ignored.
    for (std::size_t i = 0; i < kReceivedKinds; ++i)
      report.received.counts[i] = counts.value(kKindNames[i], std::size_t{0});
    for (const Json& note : json.at("notes")) {
      const auto name = note.at("reason").get<std::string>();
      const auto found = std::find(std::begin(kReasonNames), std::end(kReasonNames), name);
      // Drops a note with an unknown reason and keeps the rest. This has to come before the cast
      // below, which would turn the end position into a value past the last reason.
      if (found == std::end(kReasonNames)) continue;
      report.received.notes.push_back(
          ReceivedNote{static_cast<ReceivedNoteReason>(found - std::begin(kReasonNames)),
                       note.at("what").get<std::string>(), note.at("detail").get<std::string>()});
    }
    return report;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

std::string roundSummary(const RoundReport& report, const Catalogue& texts) {
  std::string text =
      texts.i18np("Sent {n} change, received {received}.", "Sent {n} changes, received {received}.",
                  static_cast<std::int64_t>(report.sent));
  // i18np takes a single count, the sent one, so the received total is put in here; 10 is the
  // length of "{received}".
  text.replace(text.find("{received}"), 10, std::to_string(report.received.total()));
  return text;
}

std::vector<std::string> receivedNotes(const ReceivedReport& report, const Catalogue& texts) {
  std::vector<std::string> lines;
  for (const ReceivedNote& note : report.notes) lines.push_back(filled(noteText(note.reason, texts), note));
  return lines;
}

// These clauses fill {detail} in the unreadable note, so they start in lower case and leave the
// full stop to that pattern.
std::string_view entryProblemText(EntryProblem problem, const Catalogue& texts) {
  switch (problem) {
    case EntryProblem::notICalendar:
      return texts.i18n("it is not iCalendar data");
    case EntryProblem::damaged:
      return texts.i18n("a line of it cannot be read");
    case EntryProblem::noEntry:
      return texts.i18n("it holds no event or to-do with a UID");
    case EntryProblem::badTime:
      return texts.i18n("its time cannot be read or is out of range");
    case EntryProblem::tooLong:
      return texts.i18n("it is too large");
  }
  return {};
}

}  // namespace orvane
