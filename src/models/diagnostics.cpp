#include "models/diagnostics.h"

#include <iostream>
#include <string>

namespace orvane {
namespace {

std::string_view prefixOf(DiagnosticSource source) {
  switch (source) {
    case DiagnosticSource::notifications:
      return "[notif] ";
    case DiagnosticSource::restorePoints:
      return "[restore-points] ";
    case DiagnosticSource::state:
      return "[state] ";
    case DiagnosticSource::sync:
      return "[sync] ";
    case DiagnosticSource::window:
      return "[window] ";
  }
  return "";
}

}  // namespace

void logDiagnostic(DiagnosticSource source, std::string_view message) {
  // Built first and written at once, so that lines of two threads never interleave.
  std::string line(prefixOf(source));
  line += message;
  line += '\n';
  std::cerr << line << std::flush;
}

}  // namespace orvane
