/*
 * Each function looks up its English word in the catalogue it is given on every call, so the
 * result follows that catalogue's language.
 */
#include "calendar_files/calendar_texts.h"

#include "i18n/catalogue.h"

namespace orvane::calendar_texts {

std::string_view studyCategory(const Catalogue& texts) {
  return texts.i18n("Study");
}
std::string_view reviewCategory(const Catalogue& texts) {
  return texts.i18n("Review");
}
std::string_view classCategory(const Catalogue& texts) {
  return texts.i18n("Class");
}
std::string_view examCategory(const Catalogue& texts) {
  return texts.i18n("Exam");
}
std::string_view taskCategory(const Catalogue& texts) {
  return texts.i18n("Task");
}
std::string_view doneNote(const Catalogue& texts) {
  return texts.i18n("Done");
}
// A separate entry from the category "Exam", so the two can be translated independently.
std::string_view examWord(const Catalogue& texts) {
  return texts.i18n("exam");
}

}  // namespace orvane::calendar_texts
