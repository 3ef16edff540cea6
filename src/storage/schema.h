#pragma once
// The schema of the records' database and its upgrade from every earlier version.

#include <cstdint>

namespace orvane {

class SqliteConnection;

inline constexpr std::int64_t kSchemaVersion = 11;

// Brings a file of user version `version` (at most the current one) to the current schema: creates
// the tables of a new file (version 0) and upgrades versions 1–10. A newer file is never touched: its
// caller refuses it. The caller runs this inside a transaction and sets the user version afterwards.
void migrateSchema(SqliteConnection& connection, std::int64_t version);

// The oldest schema whose files still hold every record table as the current one does: a copy of
// that version (a restore point taken by an earlier build) can still be read.
inline constexpr std::int64_t kOldestReadableCopyVersion = 7;

// The first schema whose sessions say whether the student placed them and what their rating did to
// their topic.
inline constexpr std::int64_t kSessionMarksVersion = 9;
// On a read-only copy of an earlier schema, a temporary view of its sessions with those columns
// unset, so that the copy reads with the current statements.
void lendSessionMarks(SqliteConnection& connection);

}  // namespace orvane
