#pragma once
// Diagnostic lines: what went wrong where no one is asked and nothing else can say it (a service the
// desktop lacks, a restore point that could not be taken, a listener that failed after a change).
// Every program writes them only through here, each as one line on standard error that begins with
// its source's prefix. A refusal of what the user asked for is no diagnostic: it is that request's answer.

#include <string_view>

namespace orvane {

enum class DiagnosticSource {
  notifications,  // "[notif] ": the reminder service and its agent
  restorePoints,  // "[restore-points] "
  state,          // "[state] ": the records' state and its listeners
  sync,           // "[sync] ": the calendar sync where no window shows it (the reminder agent)
  window,         // "[window] ": the window's services
};

void logDiagnostic(DiagnosticSource source, std::string_view message);

}  // namespace orvane
