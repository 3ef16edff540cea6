#pragma once
// The one-row statements the writes of AppDatabase are built from. Only its own sources include this.

#include <limits>

#include "models/errors.h"
#include "storage/app_database.h"
#include "storage/table_sql.h"

namespace orvane {

template <typename Record>
void AppDatabase::requireChangedRow(std::int64_t id) const {
  // The record is gone (another program deleted it, or restored other data): saying nothing would
  // pass a lost change off as saved.
  if (connection_.changes() == 0) throw RecordNotFoundError(kindOf<Record>, id);
}

template <typename Record>
bool AppDatabase::idsExhausted() {
  // AUTOINCREMENT never reuses an id: once the largest was given, every insert fails as if the disk
  // were full.
  SqliteStatement statement = connection_.prepare("SELECT seq FROM sqlite_sequence WHERE name = ?1");
  statement.bind(1, std::string_view(rows::Table<Record>::name));
  return statement.step() && statement.requireInt(0) == std::numeric_limits<std::int64_t>::max();
}

template <typename Record>
void AppDatabase::rethrowExplained(const Record& record) {
  try {
    throw;
  } catch (const SqliteError& error) {
    if (error.isFull() && idsExhausted<Record>()) throw IdsExhaustedError(kindOf<Record>);
    if (!error.isForeignKey()) throw;
    if constexpr (requires { record.topicId; })
      if (record.topicId && !find<Topic>(*record.topicId)) throw MissingReferenceError(RecordKind::topic);
    throw MissingReferenceError(RecordKind::course);
  }
}

template <typename Record>
std::int64_t AppDatabase::insert(const Record& record) {
  SqliteStatement statement = connection_.prepare(rows::insertSql<Record>(false));
  rows::Table<Record>::bindRow(statement, record);
  try {
    statement.run();
  } catch (const StorageError&) {
    rethrowExplained(record);
  }
  return connection_.lastInsertRowId();
}

template <typename Record>
void AppDatabase::update(const Record& record) {
  SqliteStatement statement = connection_.prepare(rows::updateSql<Record>());
  rows::Table<Record>::bindRow(statement, record);
  try {
    statement.bind(rows::idParameter<Record>(), record.id).run();
  } catch (const StorageError&) {
    rethrowExplained(record);
  }
  requireChangedRow<Record>(record.id);
}

template <typename Record>
void AppDatabase::remove(std::int64_t id) {
  connection_.prepare(rows::deleteSql<Record>()).bind(1, id).run();
  requireChangedRow<Record>(id);
}

template <typename Record>
std::optional<Record> AppDatabase::find(std::int64_t id) {
  SqliteStatement statement = connection_.prepare(rows::selectByIdSql<Record>());
  statement.bind(1, id);
  if (!statement.step()) return std::nullopt;
  return rows::Table<Record>::fromRow(statement);
}

}  // namespace orvane
