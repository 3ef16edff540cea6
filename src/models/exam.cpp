/*
 * Converts exams to JSON and back; all four fields are required.
 */
#include "models/exam.h"
#include "models/json_fields.h"

namespace orvane {

Json Exam::toJson() const {
  return Json{{"id", id}, {"courseId", courseId}, {"name", name}, {"date", json::date(date)}};
}

Exam Exam::fromJson(const Json& json) {
  json::requireObject(json, "exam");
  // The values are matched by position, so their order must follow the field order of Exam.
  return Exam{json::requireInt(json, "id"), json::requireInt(json, "courseId"),
              json::requireText(json, "name"), json::requireDay(json, "date")};
}

}  // namespace orvane
