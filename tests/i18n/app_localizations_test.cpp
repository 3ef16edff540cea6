/*
 * Checks the English and Spanish texts that lookupAppLocalizations hands out, and how values are
 * put into them. The tests compare whole sentences, so a change of wording, plural form or
 * placeholder order shows up here. The last two tests pin what happens with a language outside the
 * two: the lookup throws, while pick falls back to English.
 */
#include <gtest/gtest.h>

#include "i18n/app_localizations.h"
#include "i18n/language.h"
#include "models/errors.h"

namespace orvane {
namespace {

struct ReplaceCase {
  std::string language;
  std::int64_t courses;
  std::int64_t sessions;
  std::string expected;
};

TEST(AppLocalizationsTest, TheImportConfirmationCountsByThePluralRule) {
  // Each noun follows its own count: 1 course stands beside 2 sessions. Zero takes the plural, and
  // 21 shows that Spanish goes by the whole number and not by its last digit.
  const ReplaceCase cases[] = {
      {"en", 0, 1,
       "This will replace all current data on this device with 0 courses, 1 session, and the settings stored "
       "in the "
       "selected backup."},
      {"en", 1, 2,
       "This will replace all current data on this device with 1 course, 2 sessions, and the settings stored "
       "in the "
       "selected backup."},
      {"es", 1, 2,
       "Se sustituirán todos los datos de este dispositivo por 1 asignatura, 2 sesiones y los ajustes de la "
       "copia de "
       "seguridad seleccionada."},
      {"es", 21, 1,
       "Se sustituirán todos los datos de este dispositivo por 21 asignaturas, 1 sesión y los ajustes de la "
       "copia de "
       "seguridad seleccionada."},
  };
  for (const ReplaceCase& c : cases) {
    EXPECT_EQ(lookupAppLocalizations(c.language).thisWillReplaceAllCurrentDataOn(c.courses, c.sessions),
              c.expected)
        << c.language << " " << c.courses << " " << c.sessions;
  }
}

TEST(AppLocalizationsTest, ThePlanCountSentenceIsSingularOnlyForOne) {
  const AppLocalizations& en = lookupAppLocalizations("en");
  const AppLocalizations& es = lookupAppLocalizations("es");
  EXPECT_EQ(en.plannedStudySessions(1), "Planned 1 study session.");
  EXPECT_EQ(en.plannedStudySessions(0), "Planned 0 study sessions.");
  EXPECT_EQ(es.plannedStudySessions(1), "Se ha planificado 1 sesión de estudio.");
  EXPECT_EQ(es.plannedStudySessions(12), "Se han planificado 12 sesiones de estudio.");
}

// The value holds the name of the very placeholder it replaces, so a second pass over the finished
// text would change it.
TEST(AppLocalizationsTest, AnErrorTextIsTakenAsItIs) {
  // Braces inside the error must not be read as another placeholder.
  EXPECT_EQ(lookupAppLocalizations("es").couldNotGenerateThePlanBecause("x {error} {n}"),
            "No se pudo generar el plan: x {error} {n}");
}

TEST(AppLocalizationsTest, OnlyEnglishAndSpanishExist) {
  EXPECT_EQ(lookupAppLocalizations("en").localeName, "en");
  EXPECT_EQ(lookupAppLocalizations("es").localeName, "es");
  EXPECT_THROW(lookupAppLocalizations("fr"), ArgumentError);
  // The code must match exactly: a regional form is refused, not cut down to "es".
  EXPECT_THROW(lookupAppLocalizations("es-ES"), ArgumentError);
  EXPECT_FALSE(isSupportedLanguage("fr"));
  EXPECT_FALSE(isSupportedLanguage(""));
}

TEST(AppLocalizationsTest, PickTakesSpanishOnlyForSpanish) {
  EXPECT_EQ(pick("es", "Close", "Cerrar"), "Cerrar");
  EXPECT_EQ(pick("en", "Close", "Cerrar"), "Close");
  // An unknown language gets the first text here, where the lookup above would throw.
  EXPECT_EQ(pick("fr", "Close", "Cerrar"), "Close");
}

}  // namespace
}  // namespace orvane
