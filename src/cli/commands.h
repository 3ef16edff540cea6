#pragma once

#include "cli/invocation.h"

namespace orvane::cli {

// Opens the data directory of `invocation`, runs its command and returns the exit status: 0 when
// done, 1 when it was refused or failed (its message is on standard error, in the user's language
// where it names what it is about). A restore of all records (import, restore-snapshot) also works
// when the database is damaged: the damaged file is kept beside the new one, and standard output says
// where. Raises what preparing the data directory raises.
int runCommand(const Invocation& invocation);

}  // namespace orvane::cli
