#include "screens/courses/topics_section.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "screens/courses/editor_row.h"
#include "ui/app_scope.h"

namespace orvane::screens {

TopicsSection::TopicsSection(AppScope& scope, QWidget* parent)
    : EditorSection(scope, parent), rows_(new QVBoxLayout) {
  addHeading(scope.text("Topics (optional)", "Temas (opcional)"),
             scope.text("List the units/chapters. Sessions get a topic to review, and your 1–5 recall "
                        "rating spaces the repetitions.",
                        "Enumera las unidades o capítulos. Cada sesión tendrá un tema para repasar y tu "
                        "valoración del recuerdo, del 1 al 5, determinará cuándo repetirlo."));
  rows_->setSpacing(2);
  column()->addLayout(rows_);
  QPushButton* add = addButton(QStringLiteral("addTopic"), scope.text("Add topic", "Añadir tema"));
  connect(add, &QPushButton::clicked, this, &TopicsSection::addRequested);
  column()->addWidget(add, 0, Qt::AlignLeft);
}

void TopicsSection::showTopics(const std::vector<Topic>& topics) {
  topics_ = topics;
  clearRows(*rows_);
  for (std::size_t i = 0; i < topics_.size(); ++i) {
    const Topic& topic = topics_[i];
    // A topic not stored yet has no box to show.
    const QString box = topic.id == 0 ? QString()
                                      : scope_.text("Box {box} of 4", "Caja {box} de 4")
                                            .replace(QStringLiteral("{box}"), QString::number(topic.box));
    auto* row =
        new EditorRow(scope_, QStringLiteral("bookmark"), QString::fromStdString(topic.name), box, false);
    row->setObjectName(QStringLiteral("topicRow%1").arg(i));
    connect(row, &EditorRow::removeRequested, this, [this, i] { Q_EMIT removeRequested(i); });
    rows_->addWidget(row);
  }
}

void TopicsSection::applyTheme() {
  EditorSection::applyTheme();
  showTopics(std::vector<Topic>(topics_));
}

}  // namespace orvane::screens
