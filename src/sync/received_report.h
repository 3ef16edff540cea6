#pragma once
// What a sync round took in from the calendar: the changes made here, counted by kind, and what was
// refused, put back or kept from both sides, each with its reason, in the student's language.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/catalogue.h"
#include "models/json_value.h"
#include "sync/received_entry.h"

namespace orvane {

enum class ReceivedKind {
  sessionMoved,
  sessionResized,
  sessionSkipped,
  taskDone,
  taskReopened,
  taskChanged,
  taskDeleted,
  taskAdded
};
inline constexpr std::size_t kReceivedKinds = 8;

enum class ReceivedNoteReason {
  unreadable,       // `detail`: the EntryProblem's text
  editedInPlanner,  // a class or exam changed or deleted there: ours put back
  pastMidnight,     // a session moved or made longer so that it would end on the next day
  intoThePast,      // a session moved to a time gone by, or made to end before now
  outOfRange,       // a session's length outside 15 to 240 minutes
  resizedOnBoth,    // `detail`: the length the phone gave, in minutes
  repeating,        // a recurrence added to a session
  movedOnBoth,      // `detail`: where the phone had it
  noTitle,          // a new to-do without a summary
};

struct ReceivedNote {
  ReceivedNoteReason reason;
  std::string what;  // the entry's title
  std::string detail;
};

struct ReceivedReport {
  std::array<std::size_t, kReceivedKinds> counts{};
  std::vector<ReceivedNote> notes;

  void count(ReceivedKind kind) { ++counts[static_cast<std::size_t>(kind)]; }
  std::size_t total() const;
  void add(const ReceivedReport& other);
};

// A whole round: how many changes went to the calendar, and what came from it.
struct RoundReport {
  std::size_t sent = 0;
  ReceivedReport received;
};

// Kept with the account, so that the last round's report is there after a restart; an unreadable
// form reads as nothing.
Json roundReportToJson(const RoundReport& report);
std::optional<RoundReport> roundReportFromJson(const Json& json);

// "Sent 12 changes, received 0."
std::string roundSummary(const RoundReport& report, const Catalogue& texts);
// "Received 3 changes: 1 session moved, 1 task done, 1 task added."; empty when nothing came.
std::string receivedSummary(const ReceivedReport& report, const Catalogue& texts);
// One line per note.
std::vector<std::string> receivedNotes(const ReceivedReport& report, const Catalogue& texts);

std::string_view entryProblemText(EntryProblem problem, const Catalogue& texts);

}  // namespace orvane
