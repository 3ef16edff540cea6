#include "calendar_files/event_stamps.h"

#include <nlohmann/json.hpp>

#include <string_view>

#include "backup/text_files.h"

namespace orvane {

EventStamps EventStamps::read(const std::filesystem::path& file) {
  EventStamps stamps;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return stamps;
  try {
    // Parsed into a sorted map: the member order of the file does not matter here, and keeping it
    // costs a search of all the members read so far for each one.
    const nlohmann::json object = nlohmann::json::parse(readTextFile(file));
    for (const auto& [uid, value] : object.items())
      stamps.byUid_[uid] =
          EventStamp{value.at("digest").get<std::uint64_t>(), value.at("sequence").get<std::int64_t>(),
                     value.at("modifiedAt").get<std::int64_t>()};
  } catch (const std::exception&) {
    return {};
  }
  return stamps;
}

// Written member by member, in the order of the UIDs, as one object with one member per event.
void EventStamps::write(const std::filesystem::path& file) const {
  std::string text = "{";
  for (const auto& [uid, stamp] : byUid_) {
    if (text.size() > 1) text += ',';
    text += nlohmann::json(uid).dump() + ":{\"digest\":" + std::to_string(stamp.digest) +
            ",\"sequence\":" + std::to_string(stamp.sequence) +
            ",\"modifiedAt\":" + std::to_string(stamp.modifiedAt) + '}';
  }
  writeTextFile(file, text + '}');
}

const EventStamp& EventStamps::stamp(const std::string& uid, std::uint64_t digest, std::int64_t now) {
  stamped_.insert(uid);
  const auto [it, isNew] = byUid_.try_emplace(uid, EventStamp{digest, 0, now});
  EventStamp& stamp = it->second;
  // Only the latest digest is kept, so content changed from A to B and back to A goes from
  // revision 0 to 1 to 2.
  if (!isNew && stamp.digest != digest) stamp = EventStamp{digest, stamp.sequence + 1, now};
  return stamp;
}

void EventStamps::keepOnlyStamped() {
  std::erase_if(byUid_, [this](const auto& entry) { return !stamped_.contains(entry.first); });
  stamped_.clear();
}

std::uint64_t contentDigest(std::string_view text) {
  std::uint64_t digest = 14695981039346656037ull;
  for (const char c : text) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed.
    digest ^= static_cast<unsigned char>(c);
    digest *= 1099511628211ull;
  }
  return digest;
}

}  // namespace orvane
