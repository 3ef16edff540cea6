#pragma once
// The upper-case heading above a block of a screen.

#include <QLabel>
#include <optional>

namespace orvane {
class AppScope;
}

namespace orvane::ui {

class SectionLabel : public QLabel {
  Q_OBJECT

 public:
  SectionLabel(AppScope& scope, QString text, std::optional<QColor> color = std::nullopt,
               QWidget* parent = nullptr);

  // A new text, for a change of language.
  void setLabel(QString text);

 private:
  void applyTheme();

  AppScope& scope_;
  QString text_;
  std::optional<QColor> color_;
};

}  // namespace orvane::ui
