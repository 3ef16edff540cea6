/*
 * Fills a database in a new temporary directory with the large term, and deletes that directory
 * when the owning object goes.
 */
#include "stored_term.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace orvane::bench {
std::filesystem::path makeTemporaryDirectory() {
  // mkdtemp writes the unique name over the six X's in place, so the changed pattern is itself the
  // result.
  std::string pattern = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("could not create a temporary directory");
  return pattern;
}

StoredTerm::StoredTerm()
    : directory_(makeTemporaryDirectory()), term_(largeTerm()), database_(AppDatabase::open(directory_)) {
  database_->replaceAll(term_.courses, term_.exams, term_.sessions, term_.topics);
}

StoredTerm::~StoredTerm() {
  // The database object goes before the directory holding its files. The error code keeps a failed
  // removal from throwing out of the destructor.
  database_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

BackupData StoredTerm::backup() const {
  return BackupData{term_.courses,      term_.exams,    term_.topics, term_.sessions, {}, {},
                    term_.availability, term_.settings, std::nullopt};
}

StoredTerm& storedTerm() {
  static StoredTerm term;
  return term;
}

}  // namespace orvane::bench
