#include "i18n/app_localizations.h"

#include "i18n/placeholders.h"
#include "models/errors.h"

namespace orvane {
namespace {

const AppLocalizations kEnglish{
    .localeName = "en",
    .addACourseFirst = "Add a course first (Courses tab).",
    .setYourStudyTimeFirst = "Set your available study time in Settings first.",
    .plannedStudySessions = {"Planned 1 study session.", "Planned {n} study sessions."},
    .keptSessionsYouPlaced = {" Kept 1 session you placed.", " Kept {n} sessions you placed."},
    .checkTheCalendarTab = " Check the Calendar tab!",
    .couldNotGenerateThePlan = "Could not generate the plan: {error}",
    .backToPlanned = "Back to planned.",
    .topicKeepsItsLaterReview = " Its topic keeps the reviews made since.",
    .replaceAllDataWith =
        "This will replace all current data on this device with {courses}, {sessions}, and the "
        "settings stored in the selected backup.",
    .courseCount = {"1 course", "{n} courses"},
    .sessionCount = {"1 session", "{n} sessions"},
};

const AppLocalizations kSpanish{
    .localeName = "es",
    .addACourseFirst = "Primero añade una asignatura en la pestaña Asignaturas.",
    .setYourStudyTimeFirst = "Primero indica tu tiempo disponible para estudiar en Ajustes.",
    .plannedStudySessions = {"Se ha planificado 1 sesión de estudio.",
                             "Se han planificado {n} sesiones de estudio."},
    .keptSessionsYouPlaced = {" Se mantiene 1 sesión que colocaste tú.",
                              " Se mantienen {n} sesiones que colocaste tú."},
    .checkTheCalendarTab = " ¡Consulta el Calendario!",
    .couldNotGenerateThePlan = "No se pudo generar el plan: {error}",
    .backToPlanned = "Vuelve a estar planificada.",
    .topicKeepsItsLaterReview = " Su tema conserva los repasos hechos desde entonces.",
    .replaceAllDataWith =
        "Se sustituirán todos los datos de este dispositivo por {courses}, {sessions} y los ajustes "
        "de la copia de seguridad seleccionada.",
    .courseCount = {"1 asignatura", "{n} asignaturas"},
    .sessionCount = {"1 sesión", "{n} sesiones"},
};

}  // namespace

std::string PluralText::operator()(std::int64_t count) const {
  return count == 1 ? std::string(one) : fillPlaceholder(other, "n", std::to_string(count));
}

std::string AppLocalizations::thisWillReplaceAllCurrentDataOn(std::int64_t courses,
                                                              std::int64_t sessions) const {
  return fillPlaceholder(fillPlaceholder(replaceAllDataWith, "courses", courseCount(courses)), "sessions",
                         sessionCount(sessions));
}

std::string AppLocalizations::couldNotGenerateThePlanBecause(std::string_view error) const {
  return fillPlaceholder(couldNotGenerateThePlan, "error", error);
}

const AppLocalizations& lookupAppLocalizations(std::string_view languageCode) {
  if (languageCode == "en") return kEnglish;
  if (languageCode == "es") return kSpanish;
  throw ArgumentError("languageCode", "Unsupported locale", languageCode);
}

}  // namespace orvane
