#pragma once
// What the calendar holds now, asked of the server: what changed since a sync token (RFC 6578) where
// the server offers one, else every resource's href and ETag by a PROPFIND of depth 1; and the
// calendar data of chosen resources by calendar-multiget, in batches.

#include <optional>
#include <string>
#include <vector>

#include "sync/http_client.h"

namespace orvane {

inline constexpr std::size_t kMultigetBatch = 50;
// A resource larger than this is no calendar entry a phone makes; it is skipped, never parsed.
inline constexpr std::size_t kLargestResource = 256u << 10;

struct ListedResource {
  std::string url;  // absolute, as the server names it
  std::string etag;
};

struct ReadResource {
  std::string url;
  std::string etag;
  std::string data;  // the calendar data, empty when the server gave none
};

// The calendar's member resources (not the calendar itself). Raises SyncError.
std::vector<ListedResource> listResources(HttpClient& http, const std::string& calendarUrl);

struct CollectionChanges {
  std::vector<ListedResource> changed;  // with an empty token: every member
  std::vector<std::string> gone;        // the addresses of the members removed since the token
  std::string syncToken;                // to ask with next time
};

// What changed since `token` (everything, with an empty one) by the sync-collection report; none
// when the server offers no such report or no longer takes the token. Raises SyncError for a
// refused password or a calendar that is not there.
std::optional<CollectionChanges> changesSince(HttpClient& http, const std::string& calendarUrl,
                                              const std::string& token);

// The data of the resources at `urls`; those the server did not answer for are left out.
std::vector<ReadResource> readResources(HttpClient& http, const std::string& calendarUrl,
                                        const std::vector<std::string>& urls);

// What a calendar-multiget answer holds; raises SyncError badAnswer when it is no multistatus.
std::vector<ReadResource> parseMultigetAnswer(std::string_view xml, const std::string& calendarUrl);

}  // namespace orvane
