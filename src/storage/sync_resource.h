#pragma once
// What this machine knows of one record's resource on the calendar server it was last sent to.

#include <cstdint>
#include <string>

namespace orvane {

struct SyncResource {
  std::string uid;            // the record's event id, as the calendar file names it
  std::string href;           // the resource's path on the server
  std::string etag;           // the server's version of it after our last write
  std::uint64_t digest = 0;   // of the component as last sent, without its revision
  std::int64_t sequence = 0;  // its SEQUENCE as last sent
  std::string sent;           // the resource as last sent, for merging a change made on the server
};

}  // namespace orvane
