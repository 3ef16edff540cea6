/*
 * Passes reminder messages on to the shared diagnostic log under the notifications source.
 */
#include "reminders/notif_log.h"

#include "models/diagnostics.h"

namespace orvane {

void logNotif(std::string_view message) {
  logDiagnostic(DiagnosticSource::notifications, message);
}

}  // namespace orvane
