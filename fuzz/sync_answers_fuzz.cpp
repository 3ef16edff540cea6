// Whatever a calendar server answers, read as a sync-collection's or a multiget's multistatus and as
// one resource's calendar data, is either taken or refused with a SyncError or an EntryError: never a crash
// or a hang.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sync/dav_xml.h"
#include "sync/received_entry.h"
#include "sync/server_listing.h"
#include "sync/sync_error.h"

namespace {

void readData(std::string_view data) {
  try {
    const orvane::ReceivedEntry entry = orvane::readEntry(data);
    if (entry.uid.empty() || entry.summary.size() > orvane::kLongestSummary) std::abort();
  } catch (const orvane::EntryError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    for (const orvane::ReadResource& resource : orvane::parseMultigetAnswer(text, "http://127.0.0.1/cal/"))
      readData(resource.data);
  } catch (const orvane::SyncError&) {
  }
  try {
    orvane::parseSyncCollection(text);
  } catch (const orvane::SyncError&) {
  }
  readData(text);
  return 0;
}
