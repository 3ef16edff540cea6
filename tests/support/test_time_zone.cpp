// Every test program runs in one fixed zone with daylight saving, however it is started (by CTest or
// by hand), so local-time rules are tested the same everywhere.

#include <cstdlib>
#include <ctime>

namespace {

const bool kZoneSet = [] {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  return true;
}();

}  // namespace
