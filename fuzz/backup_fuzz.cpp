// Any bytes given to the backup reader either decode or raise FormatException; nothing else escapes,
// and what decodes writes a file that reads back to the same data.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "backup/backup_codec.h"
#include "models/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  const LocalDateTime exportedAt{};
  std::string encoded;
  try {
    encoded =
        encodeBackup(decodeBackup(std::string_view(reinterpret_cast<const char*>(data), size)), exportedAt);
  } catch (const FormatException&) {
    return 0;
  }
  if (encodeBackup(decodeBackup(encoded), exportedAt) != encoded) std::abort();
  return 0;
}
