#include "ui/plain_text_labels.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace orvane::ui {
namespace {

class PlainTextLabels : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Every widget is polished before it is first shown or measured by its layout.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish)
      if (auto* label = qobject_cast<QLabel*>(watched); label && label->textFormat() == Qt::AutoText)
        label->setTextFormat(Qt::PlainText);
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

QObject* newPlainTextLabelsFilter(QObject* parent) {
  return new PlainTextLabels(parent);
}

}  // namespace orvane::ui
