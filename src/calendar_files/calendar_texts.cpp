/*
 * Gives the words of calendar files in English or Spanish: each function hands pick the language
 * code, then the English wording, then the Spanish one, an order that a new word has to keep.
 */
#include "calendar_files/calendar_texts.h"

#include "i18n/language.h"

namespace orvane::calendar_texts {

std::string_view studyCategory(std::string_view languageCode) {
  return pick(languageCode, "Study", "Estudio");
}
std::string_view reviewCategory(std::string_view languageCode) {
  return pick(languageCode, "Review", "Repaso");
}
std::string_view classCategory(std::string_view languageCode) {
  return pick(languageCode, "Class", "Clase");
}
std::string_view examCategory(std::string_view languageCode) {
  return pick(languageCode, "Exam", "Examen");
}
std::string_view taskCategory(std::string_view languageCode) {
  return pick(languageCode, "Task", "Tarea");
}
std::string_view doneNote(std::string_view languageCode) {
  return pick(languageCode, "Done", "Hecho");
}
// Lower case in both languages, unlike the capitalized category name of examCategory.
std::string_view examWord(std::string_view languageCode) {
  return pick(languageCode, "exam", "examen");
}

}  // namespace orvane::calendar_texts
