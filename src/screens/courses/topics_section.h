#pragma once
// The course editor's "Topics" block: one row per working topic, with its review box once stored, and
// the button that adds one.

#include <vector>

#include "models/topic.h"
#include "screens/courses/row_list_section.h"

namespace orvane::screens {

class TopicsSection : public RowListSection {
 public:
  explicit TopicsSection(AppScope& scope, QWidget* parent = nullptr);

  void showTopics(const std::vector<Topic>& topics);
};

}  // namespace orvane::screens
