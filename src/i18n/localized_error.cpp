/*
 * Chooses the message for a failed operation by the dynamic type of the exception, testing the
 * known types one after another.
 */
#include "i18n/localized_error.h"

#include "models/errors.h"

namespace orvane {

std::string localizedError(const std::exception& error, std::string_view languageCode) {
  if (languageCode != "es") return error.what();
  // The pointer form of dynamic_cast yields null on a mismatch instead of throwing, so control
  // simply moves on to the next test.
  if (dynamic_cast<const FormatException*>(&error))
    return "Este archivo no es una copia de seguridad válida de Orvane Study. Elige una copia JSON exportada "
           "desde Orvane Study.";
  if (dynamic_cast<const ChangedElsewhereError*>(&error))
    return "Esta asignatura se cambió en otro lugar (una importación o una restauración). No se guardó nada.";
  if (const auto* partial = dynamic_cast<const SettingsNotRestoredError*>(&error))
    return partial->availabilityRestored()
               ? "Se restauraron los datos y la disponibilidad, pero no se pudieron guardar los ajustes del "
                 "planificador; se mantienen los anteriores."
               : "Se restauraron los datos, pero no se pudieron guardar la disponibilidad ni los ajustes del "
                 "planificador; se mantienen los anteriores.";
  // An error of another type keeps its own text out of the Spanish interface and gets this general
  // message.
  return "No se pudo completar la operación. Inténtalo de nuevo.";
}

}  // namespace orvane
