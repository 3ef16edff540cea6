#include "sync/sync_error.h"

#include "i18n/language.h"

namespace orvane {
namespace {

std::string filled(std::string_view pattern, std::string_view detail) {
  std::string text(pattern);
  if (const auto at = text.find("{detail}"); at != std::string::npos) text.replace(at, 8, detail);
  return text;
}

std::string_view pattern(SyncProblem problem, std::string_view code) {
  switch (problem) {
    case SyncProblem::unreachable:
      return pick(code,
                  "The calendar server could not be reached ({detail}). The changes wait and are sent later.",
                  "No se pudo contactar con el servidor de calendario ({detail}). Los cambios esperan y se "
                  "enviarán más tarde.");
    case SyncProblem::certificate:
      return pick(code, "The server's certificate was refused: {detail}",
                  "Se rechazó el certificado del servidor: {detail}");
    case SyncProblem::plainAddress:
      return pick(code, "Only a server on this computer can be used without https. Use an https:// address.",
                  "Solo un servidor de este ordenador puede usarse sin https. Usa una dirección https://.");
    case SyncProblem::secretInAddress:
      return pick(
          code, "The address holds a password. Give the server's address alone; the password is asked apart.",
          "La dirección contiene una contraseña. Indica solo la dirección del servidor; la contraseña se "
          "pide aparte.");
    case SyncProblem::wrongPassword:
      return pick(code,
                  "The calendar server refused the user name or password. Enter the password again to sync.",
                  "El servidor de calendario rechazó el usuario o la contraseña. Vuelve a introducir la "
                  "contraseña para sincronizar.");
    case SyncProblem::forbidden:
      return pick(code, "The calendar server does not allow this change (403 Forbidden). The changes wait.",
                  "El servidor de calendario no permite este cambio (403 Prohibido). Los cambios esperan.");
    case SyncProblem::notFound:
      return pick(code, "The calendar server did not find {detail} (404 Not Found). The changes wait.",
                  "El servidor de calendario no encontró {detail} (404 No encontrado). Los cambios esperan.");
    case SyncProblem::quotaFull:
      return pick(code, "The calendar on the server is full (507 Insufficient Storage). The changes wait.",
                  "El calendario del servidor está lleno (507 Espacio insuficiente). Los cambios esperan.");
    case SyncProblem::calendarGone:
      return pick(
          code, "The calendar \"{detail}\" no longer exists on the server. Create it again to go on syncing.",
          "El calendario «{detail}» ya no existe en el servidor. Créalo de nuevo para seguir "
          "sincronizando.");
    case SyncProblem::noCalendar:
      return pick(code, "The server has no calendar \"{detail}\" that takes both events and to-dos.",
                  "El servidor no tiene ningún calendario «{detail}» que admita eventos y tareas.");
    case SyncProblem::badAnswer:
      return pick(code, "The calendar server gave an answer that could not be used ({detail}).",
                  "El servidor de calendario dio una respuesta que no se pudo usar ({detail}).");
    case SyncProblem::noKeyring:
      return pick(code,
                  "No keyring is available to keep the password ({detail}); it is asked once per start.",
                  "No hay un llavero para guardar la contraseña ({detail}); se pide una vez en cada inicio.");
    case SyncProblem::noPassword:
      return pick(code, "The password of the calendar account is needed: no keyring holds it.",
                  "Hace falta la contraseña de la cuenta de calendario: ningún llavero la guarda.");
    case SyncProblem::noAccount:
      return pick(code, "No calendar account is set.", "No hay ninguna cuenta de calendario configurada.");
  }
  return {};
}

}  // namespace

SyncError::SyncError(SyncProblem problem, std::string detail)
    : std::runtime_error(syncErrorText(problem, detail, "en")),
      problem_(problem),
      detail_(std::move(detail)) {}

std::string syncErrorText(SyncProblem problem, std::string_view detail, std::string_view languageCode) {
  return filled(pattern(problem, languageCode), detail);
}

}  // namespace orvane
