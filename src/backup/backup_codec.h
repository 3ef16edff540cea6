#pragma once
// The backup file: one pretty-printed JSON object marked as ours, with a format version.

#include <string>
#include <string_view>

#include "backup/backup_data.h"
#include "models/calendar.h"
#include "models/json_fields.h"

namespace orvane {

inline constexpr std::int64_t kBackupFormatVersion = 4;

Json encodeBackupMap(const BackupData& data, LocalDateTime exportedAt);
// Two-space indent, non-ASCII written as is, no line break at the end.
std::string encodeBackup(const BackupData& data, LocalDateTime exportedAt);

// Both raise FormatException, with a message that says what is wrong, and never return partial data.
BackupData decodeBackup(std::string_view text);
BackupData decodeBackupMap(const Json& object);

}  // namespace orvane
