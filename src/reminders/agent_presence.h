#pragma once
// Whether a reminder agent runs for a data directory, as the lock it keeps there tells.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace orvane {

inline constexpr const char* kReminderAgentLockFileName = "orvane-reminders.lock";

// The process id of the agent holding the directory's lock; nothing when none runs (a lock left by an
// agent that was killed names a process that is gone).
std::optional<std::int64_t> runningReminderAgent(const std::filesystem::path& dataDir);

}  // namespace orvane
