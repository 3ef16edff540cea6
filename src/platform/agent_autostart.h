#pragma once
// The desktop-session autostart entry of the reminder agent:
// $XDG_CONFIG_HOME/autostart/orvane-study.desktop. Turned off, the entry stays, marked hidden and not
// enabled: that is how the session is told not to start it, and how the choice is remembered.

#include <QString>
#include <optional>

namespace orvane::platform {

QString agentAutostartEntryPath();

// Whether the entry starts the agent; nothing when there is no entry yet.
std::optional<bool> agentAutostartEnabled();

// Writes the entry, replacing any earlier one; false when it could not be written.
bool writeAgentAutostart(bool enabled);

}  // namespace orvane::platform
