#pragma once
// A small pill label: bold small text in a colour, on the same colour at 14 % opacity.

#include <QLabel>

namespace orvane::ui {

class PillTag : public QLabel {
  Q_OBJECT

 public:
  explicit PillTag(QWidget* parent = nullptr);

  // Shows `text` in `color`, or hides the tag when `text` is empty.
  void setTag(const QString& text, const QColor& color, const QFont& font);
};

}  // namespace orvane::ui
