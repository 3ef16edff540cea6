#pragma once
// The course editor's "Topics" block: one row per working topic, with its review box once stored, and
// the button that adds one.

#include <vector>

#include "models/topic.h"
#include "screens/courses/editor_section.h"

namespace orvane::screens {

class TopicsSection : public EditorSection {
  Q_OBJECT

 public:
  explicit TopicsSection(AppScope& scope, QWidget* parent = nullptr);

  void showTopics(const std::vector<Topic>& topics);

 Q_SIGNALS:
  void addRequested();
  void removeRequested(std::size_t index);

 protected:
  void applyTheme() override;

 private:
  std::vector<Topic> topics_;
  QVBoxLayout* rows_;
};

}  // namespace orvane::screens
