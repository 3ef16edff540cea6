#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/json_fields.h"
#include "reminders/local_notifications.h"

namespace orvane::cli {

// "agent: running (pid N)" or "agent: not running", then one line per reminder, fields separated by
// tabs: moment (local time), kind ("session" or "task"), title and body.
std::string remindersTable(const std::vector<Reminder>& plan, std::optional<std::int64_t> agentPid);

// {"agentRunning", "agentPid" (null when none), "reminders": [{"at", "kind", "id", "title", "body",
// "eventAt"}]}, the moments as local times in the stored form.
Json remindersJson(const std::vector<Reminder>& plan, std::optional<std::int64_t> agentPid);

}  // namespace orvane::cli
