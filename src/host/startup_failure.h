#pragma once
// What the start-up alert says when the window cannot start, in the language the stored preferences
// choose: which step failed, why, and what became of the data; and what it says when another program
// holds the data and does not answer.

#include <exception>
#include <filesystem>
#include <string>

namespace orvane {

enum class StartupStep { findDataDirectory, openDatabase, readData };

// The alert's text. `dataDir` is empty when there is no place for the data; otherwise the stored
// preferences there pick the language. A newer or damaged database is said in the user's words, with
// the way out of a damaged one.
std::string startupFailureText(StartupStep step, const std::exception& error,
                               const std::filesystem::path& dataDir);

// What a start says when the program that has `dataDir` takes no request to show its window (hung, or
// ending), in the language the stored preferences there choose.
std::string silentFirstInstanceText(const std::filesystem::path& dataDir);

}  // namespace orvane
