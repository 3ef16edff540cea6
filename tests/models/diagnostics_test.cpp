/*
 * Checks that each diagnostic source writes its own prefix to standard error.
 */
#include "models/diagnostics.h"

#include <gtest/gtest.h>

#include "reminders/captured_stderr.h"

namespace orvane {
namespace {

TEST(Diagnostics, EachLineBeginsWithItsSourcesPrefix) {
  testing::CapturedStderr captured;
  logDiagnostic(DiagnosticSource::notifications, "no server");
  logDiagnostic(DiagnosticSource::restorePoints, "disk full");
  logDiagnostic(DiagnosticSource::state, "a listener failed");
  logDiagnostic(DiagnosticSource::window, "no window");
  // Comparing the whole text also fixes the order of the lines and the line break after each.
  EXPECT_EQ(captured.text(),
            "[notif] no server\n[restore-points] disk full\n[state] a listener failed\n[window] no window\n");
}

}  // namespace
}  // namespace orvane
