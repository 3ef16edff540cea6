#pragma once
// The row the task editor ends with: Delete (for a task that exists) on the left, Cancel and Save on the
// right.

#include <QWidget>

class QPushButton;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class TaskEditorButtons : public QWidget {
  Q_OBJECT

 public:
  TaskEditorButtons(AppScope& scope, bool offersDelete, QWidget* parent = nullptr);

  // While a save runs, no button takes another press.
  void setSaving(bool saving);

 Q_SIGNALS:
  void deleteRequested();
  void cancelRequested();
  void saveRequested();

 private:
  QPushButton* addButton(const QString& objectName, const QString& text, const QString& variant);

  QPushButton* delete_ = nullptr;
  QPushButton* cancel_;
  QPushButton* save_;
};

}  // namespace orvane::screens
