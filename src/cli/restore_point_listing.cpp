/*
 * Renders restore points as tab-separated lines in the order given, reading each moment out of the
 * point's name.
 */
#include "cli/restore_point_listing.h"

namespace orvane::cli {
namespace {

// The name starts with the moment: "2025-03-07_143005" reads "2025-03-07 14:30:05".
std::string momentText(const RestorePoint& point) {
  // The name needs at least 15 characters, or substr throws. Index 10, the "_", is skipped, and
  // what follows index 16 is left out.
  const std::string& name = point.name;
  return name.substr(0, 10) + ' ' + name.substr(11, 2) + ':' + name.substr(13, 2) + ':' + name.substr(15, 2);
}

// An absent count is what reads as damaged; a count of 0 prints "0".
std::string countText(const std::optional<std::int64_t>& count) {
  return count ? std::to_string(*count) : "damaged";
}

}  // namespace

std::string restorePointsTable(const std::vector<RestorePointSummary>& points) {
  std::string table;
  for (const RestorePointSummary& summary : points) {
    table += summary.point.name + '\t' + momentText(summary.point) + '\t' +
             std::string(nameOf(summary.point.reason)) + '\t' + countText(summary.courses) + '\t' +
             countText(summary.sessions) + '\n';
  }
  return table;
}

}  // namespace orvane::cli
