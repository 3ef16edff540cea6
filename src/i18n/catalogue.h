#pragma once
// The texts of one language, read from its gettext catalogue. English is the source language: its
// texts are the ones written in the code, and any text a catalogue lacks shows in English.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvane {

// Marks a text kept in a table for the catalogue's template; the table's user looks it up.
constexpr const char* N_(const char* source) {
  return source;
}

class Catalogue {
 public:
  // The catalogue built into the program for `languageCode` ("en" has none). A code with no
  // catalogue, or a damaged one, gives English texts; the program says so once on standard error.
  explicit Catalogue(std::string_view languageCode);
  // The catalogue in `moFile` (the bytes of a compiled .mo file), for tests of damaged catalogues.
  Catalogue(std::string_view languageCode, std::string_view moFile);
  ~Catalogue();
  Catalogue(Catalogue&&) noexcept;
  Catalogue& operator=(Catalogue&&) noexcept;

  const std::string& languageCode() const { return languageCode_; }
  // Whether this is the source language, whose texts are the code's own.
  bool isSource() const { return messages_ == nullptr; }

  // The translation of `source`; its pointer stays valid as long as the catalogue.
  std::string_view i18n(const char* source) const;
  // The same, for a source text that reads differently in two places.
  std::string_view i18nc(const char* context, const char* source) const;
  // The form for `count` by the catalogue's plural rule, with "{n}" as the number.
  std::string i18np(const char* one, const char* other, std::int64_t count) const;

 private:
  struct Messages;
  const char* lookUp(const char* context, const char* source) const;

  std::string languageCode_;
  std::unique_ptr<Messages> messages_;
};

}  // namespace orvane
