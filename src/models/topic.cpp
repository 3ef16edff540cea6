/*
 * Checks a topic, makes changed copies of it and converts it to and from JSON. The with-methods
 * leave the topic they are called on as it was. fromJson() does not call validate(), so the name
 * and box rules hold for a topic read from JSON only once the caller has run it.
 */
#include "models/topic.h"

#include "models/copy_with.h"
#include "models/errors.h"
#include "models/json_fields.h"
#include "models/text.h"

namespace orvane {

void Topic::validate() const {
  if (isBlank(name)) throw ArgumentError("Topic name cannot be empty");
  if (box < 1 || box > 4) throw ArgumentError("box", "must be between 1 and 4", box);
}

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
  topic.id = json::requireId(json, "id");
  topic.courseId = json::requireId(json, "courseId");
  topic.name = json::requireText(json, "name");
  // A missing box becomes 1, as in a new Topic; a number outside 1–4 is not refused here.
  topic.box = json::optionalInt(json, "box").value_or(1);
  topic.lastReviewedAt = json::optionalTimestamp(json, "lastReviewedAt");
  return topic;
}

}  // namespace orvane
