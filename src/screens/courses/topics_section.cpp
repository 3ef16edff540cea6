/*
 * Turns the course's topics into rows of two texts, name and review box, for the row list it
 * inherits. The constructor only hands the base class its wording, icon and part names;
 * showTopics() builds the rows and passes them to showRows().
 */
#include "screens/courses/topics_section.h"

#include "ui/app_scope.h"

namespace orvane::screens {

// The texts come from the `scope` parameter, since the inherited `scope_` does not exist until the
// base class is built.
TopicsSection::TopicsSection(AppScope& scope, QWidget* parent)
    : RowListSection(scope,
                     {.heading = scope.text("Topics (optional)", "Temas (opcional)"),
                      .note = scope.text(
                          "List the units/chapters. Sessions get a topic to review, and your 1–5 recall "
                          "rating spaces the repetitions.",
                          "Enumera las unidades o capítulos. Cada sesión tendrá un tema para repasar y tu "
                          "valoración del recuerdo, del 1 al 5, determinará cuándo repetirlo."),
                      .icon = QStringLiteral("bookmark"),
                      .rowName = QStringLiteral("topicRow"),
                      .addName = QStringLiteral("addTopic"),
                      .addText = scope.text("Add topic", "Añadir tema")},
                     parent) {}

// Rows keep the order of `topics`, so row i stands for topics[i]. A stored topic in box 2 gets
// "Box 2 of 4" as its second text.
void TopicsSection::showTopics(const std::vector<Topic>& topics) {
  std::vector<Row> rows;
  for (const Topic& topic : topics) {
    // A topic not stored yet has no box to show.
    const QString box = topic.id == 0 ? QString()
                                      : scope_.text("Box {box} of 4", "Caja {box} de 4")
                                            .replace(QStringLiteral("{box}"), QString::number(topic.box));
    rows.push_back({QString::fromStdString(topic.name), box});
  }
  showRows(std::move(rows));
}

}  // namespace orvane::screens
