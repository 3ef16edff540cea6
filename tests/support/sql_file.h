#pragma once
// Builds database files from SQL scripts and reads them back, as an older program would have left them.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "storage/sqlite_connection.h"

namespace orvane::testing {

inline void runScript(const std::filesystem::path& file, const std::string& sql) {
  SqliteConnection connection(file);
  connection.execute(sql);
}

// The first column of each row of a query (NULL as "NULL"); queries build it as text, for example
// with `name || '|' || typeof(credits)`.
inline std::vector<std::string> queryRows(const std::filesystem::path& file, const std::string& sql) {
  SqliteConnection connection(file);
  SqliteStatement statement = connection.prepare(sql);
  std::vector<std::string> rows;
  while (statement.step()) rows.emplace_back(statement.optionalText(0).value_or("NULL"));
  return rows;
}

// Every byte of a file, to show that something left it exactly as it was.
inline std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace orvane::testing
