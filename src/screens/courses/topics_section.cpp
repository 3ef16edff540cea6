/*
 * Turns a course's topics into the plain text rows that RowListSection shows, in the order given.
 * The section keeps no copy of the topics.
 */
#include "screens/courses/topics_section.h"

#include "ui/app_scope.h"

namespace orvane::screens {

// The heading, note and button text are translated here, once, when the section is built.
TopicsSection::TopicsSection(AppScope& scope, QWidget* parent)
    : RowListSection(
          scope,
          {.heading = scope.i18n("Topics (optional)"),
           .note = scope.i18n("List the units/chapters. Sessions get a topic to review, and your 1–5 recall "
                              "rating spaces the repetitions."),
           .icon = QStringLiteral("bookmark"),
           .rowName = QStringLiteral("topicRow"),
           .addName = QStringLiteral("addTopic"),
           .addText = scope.i18n("Add topic")},
          parent) {}

// An id of 0 marks a topic not stored yet. For a stored topic in box 2 the second text is "Box 2
// of 4"; the number goes in after translation, so a translation may place it anywhere.
void TopicsSection::showTopics(const std::vector<Topic>& topics) {
  std::vector<Row> rows;
  for (const Topic& topic : topics) {
    // A topic not stored yet has no box to show.
    const QString box =
        topic.id == 0
            ? QString()
            : scope_.i18n("Box {box} of 4").replace(QStringLiteral("{box}"), QString::number(topic.box));
    rows.push_back({QString::fromStdString(topic.name), box});
  }
  showRows(std::move(rows));
}

}  // namespace orvane::screens
