#pragma once
// One resource changed or deleted on the server, applied to the record it stands for.

#include <optional>

#include "state/app_state.h"
#include "sync/received_entry.h"
#include "sync/received_report.h"

namespace orvane {

class ReceivedRecords {
 public:
  ReceivedRecords(AppState& state, ReceivedReport& report) : state_(state), report_(report) {}

  // `base`: the copy last synced, none when unknown (then only the server's side counts as changed).
  void sessionChanged(std::int64_t id, const ReceivedEntry& entry, const std::optional<ReceivedEntry>& base);
  void taskChanged(std::int64_t id, const ReceivedEntry& entry, const std::optional<ReceivedEntry>& base);
  // A new to-do made there; whether it became a task.
  bool todoAdded(const ReceivedEntry& entry);

  // `changedHere`: the record was changed since the last sync, so the edit keeps it.
  void sessionDeleted(std::int64_t id, bool changedHere);
  void taskDeleted(std::int64_t id, bool changedHere);

 private:
  void note(ReceivedNoteReason reason, const std::string& what, std::string detail = {});

  AppState& state_;
  ReceivedReport& report_;
};

// Whether two readings say the same of everything the planner keeps.
bool sameMeaning(const ReceivedEntry& a, const ReceivedEntry& b);

}  // namespace orvane
