#pragma once
// A backup's records held to the rules the operations keep, so that an import stores nothing that
// adding or changing the records one by one would refuse.

#include "backup/backup_data.h"

namespace orvane {

// Raises InvalidBackupRecordError naming the first record that breaks its kind's own check, shares its
// id with another of its kind, or belongs to a course (a session: a topic) that the backup lacks. Tasks
// may name a missing course: the restore detaches them.
void checkBackupRecords(const BackupData& data);

}  // namespace orvane
