/*
 * Each template prepares the SQL that the record type's table description supplies, binds the
 * values and runs it on the one connection. Writes that name an id end in requireChangedRow, so an
 * id that is not stored raises an error, while find answers with an empty optional. None of them
 * opens a transaction; callers that combine several must do so.
 */
#pragma once
// The one-row statements the writes of AppDatabase are built from. Only its own sources include this.

#include "storage/app_database.h"
#include "storage/table_sql.h"

namespace orvane {

template <typename Record>
std::int64_t AppDatabase::insert(const Record& record) {
  SqliteStatement statement = connection_.prepare(rows::insertSql<Record>(false));
  rows::Table<Record>::bindRow(statement, record);
  statement.run();
  // Read before another insert on this connection replaces it.
  return connection_.lastInsertRowId();
}

template <typename Record>
void AppDatabase::update(const Record& record) {
  SqliteStatement statement = connection_.prepare(rows::updateSql<Record>());
  rows::Table<Record>::bindRow(statement, record);
  statement.bind(rows::idParameter<Record>(), record.id).run();
  requireChangedRow();
}

template <typename Record>
void AppDatabase::remove(std::int64_t id) {
  connection_.prepare(rows::deleteSql<Record>()).bind(1, id).run();
  requireChangedRow();
}

template <typename Record>
std::optional<Record> AppDatabase::find(std::int64_t id) {
  SqliteStatement statement = connection_.prepare(rows::selectByIdSql<Record>());
  statement.bind(1, id);
  if (!statement.step()) return std::nullopt;
  return rows::Table<Record>::fromRow(statement);
}

}  // namespace orvane
