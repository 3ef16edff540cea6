#include "i18n/study_number.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "models/text.h"

namespace orvane {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Digits with at most one point, and at least one digit.
bool isPlainDecimal(std::string_view text) {
  const auto points = std::count(text.begin(), text.end(), '.');
  const auto digits = std::count_if(text.begin(), text.end(), isDigit);
  return points <= 1 && digits > 0 && static_cast<std::size_t>(points + digits) == text.size();
}

}  // namespace

std::optional<double> parseStudyNumber(std::string_view text) {
  std::string number = trimmed(text);
  std::replace(number.begin(), number.end(), ',', '.');
  const bool negative = !number.empty() && number.front() == '-';
  // from_chars takes a minus sign but no plus sign; the sign is read here for both.
  const std::string_view magnitude =
      std::string_view(number).substr(!number.empty() && (number.front() == '-' || number.front() == '+'));
  if (!isPlainDecimal(magnitude)) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), value);
  if (error != std::errc() || end != magnitude.data() + magnitude.size()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace orvane
