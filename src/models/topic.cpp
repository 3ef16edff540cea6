/*
 * Makes changed copies of topics and turns topics into JSON and back. The copying methods leave
 * the original alone, and the box number is stored as given, with no check of its range here.
 * toJson() and fromJson() must keep the same keys.
 */
#include "models/topic.h"

#include "models/copy_with.h"
#include "models/json_fields.h"
namespace orvane {

Topic Topic::withId(std::int64_t newId) const {
  return copyWith(*this, &Topic::id, newId);
}

Topic Topic::withBox(std::int64_t newBox) const {
  return copyWith(*this, &Topic::box, newBox);
}

Topic Topic::withLastReviewedAt(LocalDateTime reviewedAt) const {
  return copyWith(*this, &Topic::lastReviewedAt, reviewedAt);
}

Json Topic::toJson() const {
  return Json{{"id", id},
              {"courseId", courseId},
              {"name", name},
              {"box", box},
              {"lastReviewedAt", json::optional(lastReviewedAt)}};
}

Topic Topic::fromJson(const Json& json) {
  json::requireObject(json, "topic");
  Topic topic;
  topic.id = json::requireInt(json, "id");
  topic.courseId = json::requireInt(json, "courseId");
  topic.name = json::requireText(json, "name");
  // A topic stored without a box starts in box 1, the same as the struct's default; keep the two
  // in step.
  topic.box = json::optionalInt(json, "box").value_or(1);
  topic.lastReviewedAt = json::optionalTimestamp(json, "lastReviewedAt");
  return topic;
}

}  // namespace orvane
