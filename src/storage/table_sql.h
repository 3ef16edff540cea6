#pragma once
// The statements each table is read and written with, built from its column lists.

#include <string>

#include "storage/row_mapping.h"

namespace orvane::rows {

template <typename Record>
std::string selectAllSql() {
  using T = Table<Record>;
  return std::string("SELECT ") + T::readColumns + " FROM " + T::name + " ORDER BY id";
}

template <typename Record>
std::string selectByIdSql() {
  using T = Table<Record>;
  return std::string("SELECT ") + T::readColumns + " FROM " + T::name + " WHERE id = ?1";
}

template <typename Record>
std::string selectOfCourseSql() {
  using T = Table<Record>;
  return std::string("SELECT ") + T::readColumns + " FROM " + T::name + " WHERE course_id = ?1 ORDER BY id";
}

template <typename Record>
std::string countSql() {
  return std::string("SELECT count(*) FROM ") + Table<Record>::name;
}

// With `withId`, the record's own id is written too (the restore keeps ids); otherwise SQLite assigns it.
template <typename Record>
std::string insertSql(bool withId) {
  using T = Table<Record>;
  std::string columns;
  std::string values;
  const std::size_t count = T::writeColumns.size();
  // Parameter numbers are the column index plus one: columns a and b give "a, b" and "?1, ?2".
  for (std::size_t i = 0; i < count; ++i) {
    columns += std::string(i ? ", " : "") + T::writeColumns[i];
    values += (i ? ", ?" : "?") + std::to_string(i + 1);
  }
  if (withId) {
    columns += ", id";
    values += ", ?" + std::to_string(idParameter<Record>());
  }
  return std::string("INSERT INTO ") + T::name + " (" + columns + ") VALUES (" + values + ")";
}

// An insert with the record's own id that, when the id is stored already, updates that row in place:
// unlike a replace it never deletes the row, so nothing cascades from it.
template <typename Record>
std::string upsertSql() {
  using T = Table<Record>;
  std::string assignments;
  for (const char* column : T::writeColumns)
    assignments += std::string(assignments.empty() ? "" : ", ") + column + " = excluded." + column;
  return insertSql<Record>(true) + " ON CONFLICT(id) DO UPDATE SET " + assignments;
}

template <typename Record>
std::string updateSql() {
  using T = Table<Record>;
  std::string assignments;
  // Skipped leading columns still keep their numbers: with keptOnUpdate 1 and columns a, b, c the
  // text is "b = ?2, c = ?3", matching insert's numbering. The separator therefore tests the text,
  // not i.
  for (std::size_t i = T::keptOnUpdate; i < T::writeColumns.size(); ++i)
    assignments +=
        std::string(assignments.empty() ? "" : ", ") + T::writeColumns[i] + " = ?" + std::to_string(i + 1);
  return std::string("UPDATE ") + T::name + " SET " + assignments + " WHERE id = ?" +
         std::to_string(idParameter<Record>());
}

template <typename Record>
std::string deleteSql() {
  return std::string("DELETE FROM ") + Table<Record>::name + " WHERE id = ?1";
}

}  // namespace orvane::rows
