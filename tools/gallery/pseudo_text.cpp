// orvane-pseudo-text: reads one text on standard input and writes it accented and about a third
// longer, placeholders ("{name}", "%1") untouched: run by msgfilter over every entry to make the
// gallery's pseudo-language, in which a label too narrow for a longer translation shows.

#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// The accented form of an ASCII letter, in UTF-8; the letter itself when it has none here.
std::string_view accented(char c) {
  constexpr std::string_view plain = "aceinousyACEINOUSY";
  constexpr std::string_view marked[] = {"á", "ç", "é", "î", "ñ", "ö", "ü", "š", "ý",
                                         "Å", "Ç", "É", "Î", "Ñ", "Ö", "Ü", "Š", "Ý"};
  const std::size_t at = plain.find(c);
  return at == std::string_view::npos ? std::string_view() : marked[at];
}

std::string pseudo(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \n");
  if (first == std::string_view::npos) return std::string(text);
  const std::size_t last = text.find_last_not_of(" \n");
  const std::string_view body = text.substr(first, last - first + 1);
  std::string result(text.substr(0, first));
  result += "⟦";
  std::size_t letters = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '{') {
      const std::size_t close = body.find('}', i);
      if (close != std::string_view::npos) {
        result.append(body.substr(i, close - i + 1));
        i = close;
        continue;
      }
    }
    if (c == '%' && i + 1 < body.size() && body[i + 1] >= '1' && body[i + 1] <= '9') {
      result.append(body.substr(i, 2));
      ++i;
      continue;
    }
    const std::string_view mark = accented(c);
    if (mark.empty())
      result += c;
    else
      result.append(mark);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) ++letters;
  }
  // About 35 % longer, as German or French often are.
  result += ' ';
  for (std::size_t i = 0; i < (letters * 35 + 99) / 100; ++i) result += (i % 2 == 0 ? "ẋ" : "ŷ");
  result += "⟧";
  return result.append(text.substr(last + 1));
}

}  // namespace

int main() {
  const std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  std::cout << pseudo(text);
  return 0;
}
