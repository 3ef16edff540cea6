/*
 * Checks how a text is looked up in a catalogue, how a count selects its plural form, and how both
 * fall back to English. The English text is itself the key, which is why a text without a
 * translation can still be shown. The placeholder tests at the end need no catalogue: one compares
 * the placeholders of a source and its translations, the other fills them with values.
 */
#include <gtest/gtest.h>

#include "i18n/catalogue.h"
#include "i18n/embedded_catalogues.h"
#include "i18n/language.h"
#include "i18n/placeholders.h"

namespace orvane {
namespace {

TEST(CatalogueTest, EnglishIsTheSourceAndATranslationReadsItsCatalogue) {
  const Catalogue english("en");
  EXPECT_TRUE(english.isSource());
  EXPECT_EQ(english.i18n("Settings"), "Settings");
  const Catalogue spanish("es");
  EXPECT_FALSE(spanish.isSource());
  EXPECT_EQ(spanish.i18n("Settings"), "Ajustes");
  // The context makes this entry the catalogue's own name for its language, so the answer is
  // "Español" and not the Spanish word for English.
  EXPECT_EQ(spanish.i18nc("the name of the catalogue's language, in itself", "English"), "Español");
}

TEST(CatalogueTest, PluralFormsFollowTheCataloguesRule) {
  struct Case {
    const char* language;
    std::int64_t count;
    const char* expected;
  };
  const Case cases[] = {
      {"en", 0, "0 courses"},
      {"en", 1, "1 course"},
      {"en", 2, "2 courses"},
      {"es", 0, "0 asignaturas"},
      {"es", 1, "1 asignatura"},
      {"es", 21, "21 asignaturas"},
      // French takes the singular for 0 as for 1.
      {"fr", 0, "0 matière"},
      {"fr", 1, "1 matière"},
      {"fr", 2, "2 matières"},
  };
  // The count first selects the form, then replaces {n} in it. French shows why a translated
  // singular may need {n} although "1 course" has none: the same form serves 0, and a fixed 1
  // would turn "0 matière" into "1 matière".
  for (const Case& c : cases)
    EXPECT_EQ(Catalogue(c.language).i18np("1 course", "{n} courses", c.count), c.expected)
        << c.language << " " << c.count;
}

TEST(CatalogueTest, ATextTheCatalogueLacksShowsInEnglish) {
  EXPECT_EQ(Catalogue("es").i18n("A text no catalogue has"), "A text no catalogue has");
  // Without a translation the English forms are used with the English rule, and {n} is still
  // filled in.
  EXPECT_EQ(Catalogue("es").i18np("1 thing", "{n} things", 3), "3 things");
}

TEST(CatalogueTest, AMissingOrDamagedCatalogueGivesEnglish) {
  // The first third of a real catalogue: it begins correctly and breaks off later, so looking at
  // its start is not enough to reject it.
  const std::string_view spanish = embeddedCatalogue("es");
  const std::string truncated(spanish.substr(0, spanish.size() / 3));
  const std::string wrongMagic = "\x01\x02\x03\x04" + std::string(spanish.substr(4));
  // The views point into the two strings above, which must outlive the loop.
  for (const std::string_view file : {std::string_view(), std::string_view("not a catalogue"),
                                      std::string_view(truncated), std::string_view(wrongMagic)}) {
    const Catalogue damaged("es", file);
    // The language asked for is still "es", but the object counts as the English source, so its
    // plurals follow the English rule too.
    EXPECT_TRUE(damaged.isSource());
    EXPECT_EQ(damaged.i18n("Settings"), "Settings");
    EXPECT_EQ(damaged.i18np("1 course", "{n} courses", 2), "2 courses");
  }
}

TEST(CatalogueTest, TheLanguagesAreEnglishAndThoseWithACatalogue) {
  const auto codes = supportedLanguageCodes();
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.front(), "en");
  for (const std::string_view code : codes) EXPECT_FALSE(languageName(code).empty()) << code;
  EXPECT_EQ(languageName("en"), "English");
  EXPECT_EQ(languageName("es"), "Español");
  EXPECT_EQ(languageName("fr"), "Français");
  EXPECT_TRUE(isSupportedLanguage("es"));
  // The code must match exactly; a code with a region is not shortened to its language.
  EXPECT_FALSE(isSupportedLanguage("es-ES"));
  EXPECT_FALSE(isSupportedLanguage(""));
}

TEST(PlaceholdersTest, ATranslationCarriesExactlyItsSourcesPlaceholders) {
  struct Case {
    const char* source;
    // Left empty for a text that has no plural form.
    const char* plural;
    std::vector<std::string_view> translations;
    bool agree;
  };
  // Order is free ("%2 sur %1"), but a name may be neither changed, lost nor added. With plurals,
  // the singular may write its 1 out or use {n}, as the plural source has it. {course} stands in
  // both sources of the last row, so the form that drops it fails.
  const Case cases[] = {
      {"{file} is empty.", "", {"{file} está vacío."}, true},
      {"{file} is empty.", "", {"El archivo está vacío."}, false},
      {"{file} is empty.", "", {"{fichero} está vacío."}, false},
      {"Starts in {h}h {m}m", "", {"Dans {h} h {m} min"}, true},
      {"Starts in {h}h {m}m", "", {"Dans {h} h {h} min"}, false},
      {"%1 of %2 hours", "", {"%2 sur %1 heures"}, true},
      {"%1 of %2 hours", "", {"%1 heures"}, false},
      {"No braces here", "", {"Un {mot} de trop"}, false},
      {"1 course", "{n} courses", {"{n} cours", "{n} cours"}, true},
      {"1 course", "{n} courses", {"1 asignatura", "{n} asignaturas"}, true},
      {"{n} left in {course}", "{n} left in {course}", {"{n} restant", "{n} restants dans {course}"}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(placeholdersAgree(c.source, c.plural, c.translations), c.agree) << c.source;
}

TEST(PlaceholdersTest, FillingPutsEachValueInOnceAndLeavesOtherBracesAlone) {
  struct Case {
    const char* text;
    const char* filled;
  };
  const Case cases[] = {
      {"{course} — {m} min left", "{m} — 5 min left"},  // a course named "{m}" stays as typed
      {"{m} of {m}", "5 of 5"},
      {"{other} and {m", "{other} and {m"},
      {"no braces", "no braces"},
      {"{}{m}}", "{}5}"},
  };
  // Each row gets both values, also where its text uses neither. In "{}{m}}" only {m} is a known
  // name, so the empty pair and the last brace stay and the result is "{}5}".
  for (const Case& c : cases)
    EXPECT_EQ(fillPlaceholders(c.text, {{"course", "{m}"}, {"m", "5"}}), c.filled) << c.text;
}

}  // namespace
}  // namespace orvane
