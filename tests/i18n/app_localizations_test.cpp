/*
 * Checks whole sentences that are built from a catalogue and run-time values: two counts in one
 * sentence, a single count, and the text of an error. The expected strings are complete, so a
 * change of wording in a source text or a catalogue shows up here as well as a wrongly chosen
 * plural.
 */
#include <gtest/gtest.h>

#include "i18n/app_localizations.h"

namespace orvane {
namespace {

// In each row one noun is singular and the other plural, so a form chosen by the wrong count gives
// a different sentence.
struct ReplaceCase {
  std::string language;
  std::int64_t courses;
  std::int64_t sessions;
  std::string expected;
};

TEST(AppLocalizationsTest, TheImportConfirmationCountsByThePluralRule) {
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
    EXPECT_EQ(thisWillReplaceAllCurrentDataOn(Catalogue(c.language), c.courses, c.sessions), c.expected)
        << c.language << " " << c.courses << " " << c.sessions;
  }
}

TEST(AppLocalizationsTest, ThePlanCountSentenceIsSingularOnlyForOne) {
  const Catalogue en("en");
  const Catalogue es("es");
  EXPECT_EQ(plannedStudySessions(en, 1), "Planned 1 study session. Check the Calendar tab!");
  EXPECT_EQ(plannedStudySessions(en, 0), "Planned 0 study sessions. Check the Calendar tab!");
  // The verb changes along with the noun ("ha planificado", "han planificado"), so the plural has
  // to be chosen for the sentence as a whole and not for the noun alone.
  EXPECT_EQ(plannedStudySessions(es, 1), "Se ha planificado 1 sesión de estudio. ¡Consulta el Calendario!");
  EXPECT_EQ(plannedStudySessions(es, 12),
            "Se han planificado 12 sesiones de estudio. ¡Consulta el Calendario!");
}

TEST(AppLocalizationsTest, AnErrorTextIsTakenAsItIs) {
  // Braces inside the error must not be read as another placeholder.
  EXPECT_EQ(couldNotGenerateThePlanBecause(Catalogue("es"), "x {error} {n}"),
            "No se pudo generar el plan: x {error} {n}");
}

}  // namespace
}  // namespace orvane
