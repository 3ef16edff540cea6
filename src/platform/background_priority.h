#pragma once
// For threads started beside Qt's own start: the main thread waits on the display server at each of
// Qt's round trips, and the display server needs a core to answer. Such a thread takes what those two
// leave, rather than their turn.

namespace orvane::platform {

// Lowers the calling thread's priority, and only that thread's.
void yieldToForeground();

}  // namespace orvane::platform
