#pragma once
// The backup file: one pretty-printed JSON object marked as ours, with a format version.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "backup/backup_data.h"
#include "models/calendar.h"
#include "models/json_fields.h"

namespace orvane {

inline constexpr std::int64_t kBackupFormatVersion = 4;
// Far more than a term's backup holds (a few megabytes).
inline constexpr std::uintmax_t kLargestBackupFile = 64 * 1024 * 1024;

Json encodeBackupMap(const BackupData& data, LocalDateTime exportedAt);
// Two-space indent, non-ASCII written as is, no line break at the end.
std::string encodeBackup(const BackupData& data, LocalDateTime exportedAt);

// Both raise FormatException, with a message that says what is wrong, and never return partial data.
BackupData decodeBackup(std::string_view text);
// Reads and decodes the backup file `file`. A device, a FIFO or a file beyond kLargestBackupFile is
// refused before any of it is read (FileRefusedError); what cannot be read raises StorageError.
BackupData readBackupFile(const std::filesystem::path& file);
BackupData decodeBackupMap(const Json& object);

}  // namespace orvane
