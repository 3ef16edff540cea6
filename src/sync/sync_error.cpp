/*
 * Turns a sync fault and its detail into a sentence. pattern() picks the catalogue's text for the
 * fault, filled() puts the detail in, and syncErrorText joins the two for the catalogue it is
 * given. SyncError takes the same path with the English catalogue for what(), and keeps the fault
 * and detail apart so that a caller can word them again in another language.
 */
#include "sync/sync_error.h"

#include "i18n/catalogue.h"

namespace orvane {
namespace {

// A pattern without {detail} comes back as it is, so a detail given with forbidden, for example,
// does not show in the sentence.
std::string filled(std::string_view pattern, std::string_view detail) {
  std::string text(pattern);
  if (const auto at = text.find("{detail}"); at != std::string::npos) text.replace(at, 8, detail);
  return text;
}

// No default case, so compilers with a switch warning name a problem left without a text.
std::string_view pattern(SyncProblem problem, const Catalogue& texts) {
  switch (problem) {
    case SyncProblem::unreachable:
      return texts.i18n(
          "The calendar server could not be reached ({detail}). The changes wait and are sent later.");
    case SyncProblem::certificate:
      return texts.i18n("The server's certificate was refused: {detail}");
    case SyncProblem::plainAddress:
      return texts.i18n("Only a server on this computer can be used without https. Use an https:// address.");
    case SyncProblem::secretInAddress:
      return texts.i18n(
          "The address holds a password. Give the server's address alone; the password is asked apart.");
    case SyncProblem::wrongPassword:
      return texts.i18n(
          "The calendar server refused the user name or password. Enter the password again to sync.");
    case SyncProblem::forbidden:
      return texts.i18n("The calendar server does not allow this change (403 Forbidden). The changes wait.");
    case SyncProblem::notFound:
      return texts.i18n("The calendar server did not find {detail} (404 Not Found). The changes wait.");
    case SyncProblem::quotaFull:
      return texts.i18n("The calendar on the server is full (507 Insufficient Storage). The changes wait.");
    case SyncProblem::calendarGone:
      return texts.i18n(
          "The calendar \"{detail}\" no longer exists on the server. Create it again to go on syncing.");
    case SyncProblem::noCalendar:
      return texts.i18n("The server has no calendar \"{detail}\" that takes both events and to-dos.");
    case SyncProblem::badAnswer:
      return texts.i18n("The calendar server gave an answer that could not be used ({detail}).");
    case SyncProblem::noKeyring:
      return texts.i18n(
          "No keyring is available to keep the password ({detail}); it is asked once per start.");
    case SyncProblem::noPassword:
      return texts.i18n("The password of the calendar account is needed: no keyring holds it.");
    case SyncProblem::noAccount:
      return texts.i18n("No calendar account is set.");
    case SyncProblem::libraryMissing:
      return texts.i18n("Calendar sync needs the system library {detail}, which is missing or too old.");
  }
  return {};
}

}  // namespace

// The base is initialised first, so the text is built while `detail` is still intact; the move
// into detail_ comes last. The temporary catalogue can go afterwards, because the finished text is
// a string of its own.
SyncError::SyncError(SyncProblem problem, std::string detail)
    : std::runtime_error(syncErrorText(problem, detail, Catalogue("en"))),
      problem_(problem),
      detail_(std::move(detail)) {}

std::string syncErrorText(SyncProblem problem, std::string_view detail, const Catalogue& texts) {
  return filled(pattern(problem, texts), detail);
}

}  // namespace orvane
