#pragma once
// A row of the course editor's working lists (a class, an exam, a topic): an icon, a title, a one-line
// subtitle and a remove button. A class row also opens its dialog when activated.

#include <QFrame>

class QLabel;
class QToolButton;

namespace orvane {
class AppScope;
}

namespace orvane::ui {
class ElidedLabel;
}

namespace orvane::screens {

class EditorRow : public QFrame {
  Q_OBJECT

 public:
  // `activatable` rows take the focus and emit activated() on a click, Enter or Space.
  EditorRow(AppScope& scope, const QString& icon, const QString& title, const QString& subtitle,
            bool activatable, QWidget* parent = nullptr);

  QString title() const;
  QString subtitle() const;
  QToolButton* removeButton() const { return remove_; }

 Q_SIGNALS:
  void activated();
  void removeRequested();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool activatable_;
  QLabel* title_;
  ui::ElidedLabel* subtitle_;
  QToolButton* remove_;
};

}  // namespace orvane::screens
