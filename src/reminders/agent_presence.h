#pragma once
// Whether a reminder agent fires the reminders of a data directory, as the record kept there tells.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace orvane {

// Names the program that fires the reminders of the directory, its process id first. (Not the name
// earlier versions locked for as long as they ran: one left running must not hold this one up.)
inline constexpr const char* kReminderAgentLockFileName = "orvane-reminders-duty.lock";

// The process id of the agent named in the directory's record; nothing when none fires (a record left
// by an agent that was killed names a process that is gone, and one may name the window).
std::optional<std::int64_t> runningReminderAgent(const std::filesystem::path& dataDir);

}  // namespace orvane
