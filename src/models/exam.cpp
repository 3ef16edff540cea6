/*
 * Checks an exam's name and converts the exam to and from JSON; reading does not run the check, so
 * a blank name loads.
 */
#include "models/exam.h"

#include "models/errors.h"
#include "models/json_fields.h"
#include "models/text.h"

namespace orvane {

void Exam::validate() const {
  if (isBlank(name)) throw ArgumentError("Exam name cannot be empty");
}

Json Exam::toJson() const {
  return Json{{"id", id}, {"courseId", courseId}, {"name", name}, {"date", json::date(date)}};
}

Exam Exam::fromJson(const Json& json) {
  json::requireObject(json, "exam");
  // Values are given by position and must follow the order of Exam's fields.
  return Exam{json::requireId(json, "id"), json::requireId(json, "courseId"), json::requireText(json, "name"),
              json::requireDay(json, "date")};
}

}  // namespace orvane
