/*
 * Looks up the wording of a record kind in a constant table, which holds one row for each of the
 * six enumerators.
 */
#include "models/record_kind.h"

#include "models/name_table.h"

namespace orvane {
namespace {

constexpr NameTable<RecordKind, 6> kNames{{
    {RecordKind::course, "course"},
    {RecordKind::topic, "topic"},
    {RecordKind::exam, "exam"},
    {RecordKind::classMeeting, "class meeting"},
    {RecordKind::session, "session"},
    {RecordKind::task, "task"},
}};

}  // namespace

std::string_view nameOf(RecordKind kind) {
  return nameIn(kNames, kind);
}

}  // namespace orvane
