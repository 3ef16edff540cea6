/*
 * Asks three sources in turn for the system's zone, the TZ variable, /etc/timezone and the target
 * of the /etc/localtime link, cuts each text down to an id and gives it only if libical can look
 * it up.
 */
#include "calendar_files/system_time_zone.h"

#include <libical/ical.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "models/text.h"

namespace orvane {
namespace {

// "Europe/Madrid" from ":Europe/Madrid" or "/usr/share/zoneinfo/Europe/Madrid".
std::string zoneIdOf(std::string_view text) {
  if (text.starts_with(':')) text.remove_prefix(1);
  constexpr std::string_view kFolder = "zoneinfo/";
  if (const auto at = text.rfind(kFolder); at != std::string_view::npos)
    text.remove_prefix(at + kFolder.size());
  return trimmed(text);
}

std::optional<std::string> known(std::string id) {
  return isKnownTimeZone(id) ? std::optional(std::move(id)) : std::nullopt;
}

}  // namespace

bool isKnownTimeZone(std::string_view id) {
  // The copy ends in a null byte, which the C function needs and a string_view need not have.
  const std::string name(id);
  return !name.empty() && icaltimezone_get_builtin_timezone(name.c_str()) != nullptr;
}

std::optional<std::string> systemTimeZoneName() {
  // TZ decides for the C library, so it decides here too, even when it names no zone.
  if (const char* tz = std::getenv("TZ"); tz && *tz) return known(zoneIdOf(tz));
  // A missing or empty file, or an id that libical does not know, falls through to the link.
  if (std::ifstream file("/etc/timezone"); file) {
    std::string line;
    if (std::getline(file, line))
      if (auto id = known(zoneIdOf(line))) return id;
  }
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", error);
  if (error) return std::nullopt;
  return known(zoneIdOf(target.string()));
}

}  // namespace orvane
