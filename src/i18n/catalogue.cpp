/*
 * Looks texts up in a gettext catalogue held in memory, through Boost.Locale's message facet. The
 * constructor parses the .mo bytes into messages_, or leaves it null for English and for a
 * catalogue that is absent or cannot be read. The lookups test that pointer first and fall back to
 * the source text, for a null messages_ as for a single text the catalogue lacks. Such a gap is
 * reported once per text and catalogue object.
 */
#include "i18n/catalogue.h"

#include <iostream>
#include <locale>
#include <mutex>
#include <set>
#include <vector>

#include <boost/locale/gnu_gettext.hpp>

#include "i18n/embedded_catalogues.h"
#include "i18n/placeholders.h"

namespace orvane {
namespace {

constexpr const char* kDomain = "orvane";

// Boost reads catalogues through this callback instead of the file system: the bytes are in memory.
// The facet is owned by a locale object of our own (a facet is only ever deleted by its locale); no
// locale of the process changes.
std::locale readCatalogue(const std::string& languageCode, std::string_view moFile) {
  boost::locale::gnu_gettext::messages_info info;
  info.language = languageCode;
  info.encoding = "UTF-8";
  // Boost forms the file names it asks for from these paths, so without an entry the callback
  // would not be called; the callback ignores the name.
  info.paths = {"."};
  info.domains = {boost::locale::gnu_gettext::messages_info::domain(kDomain)};
  info.callback = [moFile](const std::string&, const std::string&) {
    return std::vector<char>(moFile.begin(), moFile.end());
  };
  return std::locale(std::locale::classic(), boost::locale::gnu_gettext::create_messages_facet<char>(info));
}

void warn(const std::string& what) {
  std::cerr << "orvane: " << what << '\n';
}

}  // namespace

// format points into a facet that owner keeps alive, so the two must stay together.
struct Catalogue::Messages {
  std::locale owner;
  const boost::locale::message_format<char>* format = nullptr;
  int domain = 0;
  // Texts the catalogue lacks, each said once.
  mutable std::mutex reportedLock;
  // Mutable, with its lock, because the const lookups record gaps here.
  mutable std::set<std::string, std::less<>> reported;

  void reportMissing(const std::string& languageCode, const char* source) const {
    const std::scoped_lock lock(reportedLock);
    // emplace reports true only for a text not yet in the set, so a repeated lookup prints
    // nothing.
    if (reported.emplace(source).second)
      warn("the \"" + languageCode + "\" catalogue lacks \"" + source + "\"; it shows in English");
  }
};

Catalogue::Catalogue(std::string_view languageCode)
    : Catalogue(languageCode, embeddedCatalogue(languageCode)) {}

Catalogue::Catalogue(std::string_view languageCode, std::string_view moFile) : languageCode_(languageCode) {
  if (languageCode_ == "en") return;
  // Shared by all catalogues of the process: after the first warning about an absent or damaged
  // one, later ones fall back silently.
  static std::once_flag missingSaid;
  if (moFile.empty()) {
    std::call_once(missingSaid,
                   [&] { warn("no catalogue for \"" + languageCode_ + "\"; texts show in English"); });
    return;
  }
  try {
    auto messages = std::make_unique<Messages>();
    messages->owner = readCatalogue(languageCode_, moFile);
    messages->format = &std::use_facet<boost::locale::message_format<char>>(messages->owner);
    messages->domain = messages->format->domain(kDomain);
    // Set only after every step above has succeeded, so an exception leaves messages_ null and the
    // texts English.
    messages_ = std::move(messages);
  } catch (const std::exception& error) {
    std::call_once(missingSaid, [&] {
      warn("the \"" + languageCode_ + "\" catalogue is damaged (" + error.what() +
           "); texts show in English");
    });
  }
}

// Defaulted here rather than in the header, where Messages is still incomplete and unique_ptr
// could not delete it.
Catalogue::~Catalogue() = default;
Catalogue::Catalogue(Catalogue&&) noexcept = default;
Catalogue& Catalogue::operator=(Catalogue&&) noexcept = default;

// May return source itself, so the views handed out by i18n() and i18nc() then last only as long
// as the caller's text; string literals always do.
const char* Catalogue::lookUp(const char* context, const char* source) const {
  if (!messages_) return source;
  const char* translated = messages_->format->get(messages_->domain, context, source);
  if (translated) return translated;
  messages_->reportMissing(languageCode_, source);
  return source;
}

std::string_view Catalogue::i18n(const char* source) const {
  return lookUp(nullptr, source);
}

std::string_view Catalogue::i18nc(const char* context, const char* source) const {
  return lookUp(context, source);
}

std::string Catalogue::i18np(const char* one, const char* other, std::int64_t count) const {
  // The English rule, used when there is no translation: 1 takes the first form, 0 and 2 the
  // other.
  const char* form = count == 1 ? one : other;
  if (messages_) {
    // Plural entries are keyed by their singular text, so only that one is looked up; the
    // catalogue's own rule picks among its forms.
    const char* translated = messages_->format->get(messages_->domain, nullptr, one, static_cast<int>(count));
    if (translated)
      form = translated;
    else
      messages_->reportMissing(languageCode_, one);
  }
  return fillPlaceholder(form, "n", std::to_string(count));
}

}  // namespace orvane
