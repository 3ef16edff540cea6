#pragma once
// The data directory and every file in it are readable by their owner only, whatever the umask: they
// hold the student's courses, plans and tasks.

#include <filesystem>

namespace orvane {

// Creates `directory` (and its missing parents) when missing, and takes away any access of group and
// others from it (from what a link to it names). Raises StorageError naming the directory when either fails.
void makePrivateDirectory(const std::filesystem::path& directory);

// Takes away any access of group and others from `file` when it is a regular file (a link is left
// alone); nothing when there is no such file. Raises StorageError naming the file when it fails.
void keepPrivate(const std::filesystem::path& file);

}  // namespace orvane
