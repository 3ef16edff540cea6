#pragma once
// The desktop's font configuration: its files and caches are read by the first text the toolkit lays
// out, a few milliseconds on the way to the first frame that an idle core can spend instead.

namespace orvane::platform {

// Reads the font configuration now, on the calling thread; the toolkit later finds it read.
void readFontConfiguration();

}  // namespace orvane::platform
