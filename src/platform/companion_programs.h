#pragma once
// The programs that start one another: the window starts the reminder agent, and the agent starts the
// window when a reminder is clicked. Each looks for the other beside itself first (an installation, or
// a build), then on the PATH.

#include <QString>

namespace orvane::platform {

// The path to start `program` by.
QString companionProgram(const QString& program);

// Start the program detached, so it outlives this one; false when it could not be started.
bool startReminderAgent();
bool startWindowProgram();

}  // namespace orvane::platform
