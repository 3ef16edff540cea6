#include "i18n/localized_error.h"

#include "models/errors.h"

namespace orvane {

std::string localizedError(const std::exception& error, std::string_view languageCode) {
  if (languageCode != "es") return error.what();
  if (dynamic_cast<const FormatException*>(&error))
    return "Este archivo no es una copia de seguridad válida de Orvane Study. Elige una copia JSON exportada "
           "desde Orvane Study.";
  return "No se pudo completar la operación. Inténtalo de nuevo.";
}

}  // namespace orvane
