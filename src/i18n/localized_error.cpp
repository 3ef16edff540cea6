/*
 * Turns a caught exception into the sentence a user reads. Both entry points return the error's
 * own what() when the catalogue is the source language. Otherwise namedError tests by dynamic_cast
 * for the types that carry a record kind, an id, a position or a file, and gives an empty string
 * when none fits. The two differ only in what follows: localizedError goes on to a fixed sentence
 * from translatedMessage, while localizedErrorOrOwnText falls back to what(). Sentences marked
 * with N_ stay source texts until one is chosen and looked up in the catalogue.
 */
#include "i18n/localized_error.h"

#include "i18n/placeholders.h"
#include "models/errors.h"

namespace orvane {
namespace {

// The sentences of the errors that say which record they are about, for each kind of record.
struct RecordTexts {
  // recordTexts fills these five by position, and all have the same type, so the compiler would
  // not notice two of them swapped. A change of this order has to be made in each case there too.
  const char* notFound;  // {id}
  const char* gone;
  const char* idsUsedUp;
  const char* invalidWithId;  // {id}
  const char* invalidAt;      // {position}
};

// Each kind has whole sentences of its own, which lets a translation fit gender and word order to
// the noun. The result holds source texts; the callers do the lookup.
RecordTexts recordTexts(RecordKind kind) {
  switch (kind) {
    case RecordKind::course:
      return {N_("No course with id {id}."), N_("That course no longer exists."),
              N_("No new course can be stored: course ids have reached their largest value."),
              N_("Course {id} in the backup is not valid, so nothing was imported."),
              N_("Course number {position} in the backup is not valid, so nothing was imported.")};
    case RecordKind::topic:
      return {N_("No topic with id {id}."), N_("That topic no longer exists."),
              N_("No new topic can be stored: topic ids have reached their largest value."),
              N_("Topic {id} in the backup is not valid, so nothing was imported."),
              N_("Topic number {position} in the backup is not valid, so nothing was imported.")};
    case RecordKind::exam:
      return {N_("No exam with id {id}."), N_("That exam no longer exists."),
              N_("No new exam can be stored: exam ids have reached their largest value."),
              N_("Exam {id} in the backup is not valid, so nothing was imported."),
              N_("Exam number {position} in the backup is not valid, so nothing was imported.")};
    case RecordKind::classMeeting:
      return {N_("No class meeting with id {id}."), N_("That class meeting no longer exists."),
              N_("No new class meeting can be stored: class meeting ids have reached their largest value."),
              N_("Class meeting {id} in the backup is not valid, so nothing was imported."),
              N_("Class meeting number {position} in the backup is not valid, so nothing was imported.")};
    case RecordKind::session:
      return {N_("No session with id {id}."), N_("That session no longer exists."),
              N_("No new session can be stored: session ids have reached their largest value."),
              N_("Session {id} in the backup is not valid, so nothing was imported."),
              N_("Session number {position} in the backup is not valid, so nothing was imported.")};
    case RecordKind::task:
      return {N_("No task with id {id}."), N_("That task no longer exists."),
              N_("No new task can be stored: task ids have reached their largest value."),
              N_("Task {id} in the backup is not valid, so nothing was imported."),
              N_("Task number {position} in the backup is not valid, so nothing was imported.")};
  }
  // Reached only for a kind without a case above. The five texts are then null pointers, not empty
  // strings, so a new kind needs its own case.
  return {};
}

// The lookup comes before the filling, because the catalogue's entry is the sentence with its
// placeholder still in it. For id 7, the translation of "No course with id {id}." is fetched first
// and its {id} then becomes 7.
std::string filled(const Catalogue& texts, const char* source, std::string_view name,
                   std::string_view value) {
  return fillPlaceholder(texts.i18n(source), name, value);
}

// The translation of the errors that say which record or file they are about; empty for the others.
std::string namedError(const std::exception& error, const Catalogue& texts) {
  // A dynamic_cast also matches derived classes, so if one of the types tested here came to derive
  // from another, the derived one would have to be tested first.
  if (const auto* missing = dynamic_cast<const RecordNotFoundError*>(&error))
    return filled(texts, recordTexts(missing->kind()).notFound, "id", std::to_string(missing->id()));
  if (const auto* gone = dynamic_cast<const MissingReferenceError*>(&error))
    return std::string(texts.i18n(recordTexts(gone->kind()).gone));
  if (const auto* usedUp = dynamic_cast<const IdsExhaustedError*>(&error))
    return std::string(texts.i18n(recordTexts(usedUp->kind()).idsUsedUp));
  if (const auto* done = dynamic_cast<const SessionAlreadyDoneError*>(&error))
    return filled(texts, N_("Session {id} is already done; its first rating is kept."), "id",
                  std::to_string(done->sessionId()));
  if (const auto* newer = dynamic_cast<const NewerDatabaseError*>(&error))
    return filled(texts,
                  N_("The data in {file} was written by a newer version of Orvane Study. This version cannot "
                     "use it and has left it unchanged; update Orvane Study to open it."),
                  "file", newer->file().string());
  if (const auto* damaged = dynamic_cast<const DamagedDatabaseError*>(&error))
    return filled(texts, N_("The database {file} is damaged and could not be read."), "file",
                  damaged->file().string());
  if (const auto* record = dynamic_cast<const InvalidBackupRecordError*>(&error)) {
    const RecordTexts sentences = recordTexts(record->kind());
    // This tests whether an id is present, not its value. A record without one can only be named
    // by its position in the backup.
    if (record->id()) return filled(texts, sentences.invalidWithId, "id", std::to_string(*record->id()));
    return filled(texts, sentences.invalidAt, "position", std::to_string(record->position()));
  }
  // Empty tells both callers that the error is none of these types, so a branch above must not
  // return an empty text for an error it does recognise.
  return "";
}

// The error's own text form is English already; a translation says what happened in fixed words.
const char* translatedMessage(const std::exception& error) {
  // localizedError gets here only after namedError gave nothing, so this sentence covers malformed
  // data for which no single record can be named.
  if (dynamic_cast<const FormatException*>(&error))
    return N_(
        "This file is not a valid Orvane Study backup. Choose a JSON backup exported from Orvane Study.");
  if (dynamic_cast<const ChangedElsewhereError*>(&error))
    return N_("This course was changed elsewhere (an import or a restore). Nothing was saved.");
  if (const auto* partial = dynamic_cast<const SettingsNotRestoredError*>(&error))
    return partial->availabilityRestored()
               ? N_("The data and the availability were restored, but the planner settings could not be "
                    "saved; "
                    "the previous ones are kept.")
               : N_("The data was restored, but neither the availability nor the planner settings could be "
                    "saved; the previous ones are kept.");
  // Last resort for all other exceptions; in a translation their what() is not shown on this path.
  return N_("The operation could not be completed. Try again.");
}

}  // namespace

std::string localizedError(const std::exception& error, const Catalogue& texts) {
  // Tested before the error's type, so in English even an exception this code has no sentence for
  // shows its own details.
  if (texts.isSource()) return error.what();
  if (std::string named = namedError(error, texts); !named.empty()) return named;
  return std::string(texts.i18n(translatedMessage(error)));
}

std::string localizedErrorOrOwnText(const std::exception& error, const Catalogue& texts) {
  if (texts.isSource()) return error.what();
  std::string named = namedError(error, texts);
  // Both arms become a std::string, so the text of what() is copied and the result does not depend
  // on how long the exception lives.
  return named.empty() ? error.what() : named;
}

}  // namespace orvane
