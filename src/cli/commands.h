#pragma once

#include "cli/invocation.h"

namespace orvane::cli {

// Opens the data directory of `invocation`, runs its command and returns the exit status: 0 when
// done, 1 when the plan action refused or failed (its message is on standard error). Raises what
// the data directory, the database or the operation raise.
int runCommand(const Invocation& invocation);

}  // namespace orvane::cli
