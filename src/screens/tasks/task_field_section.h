#pragma once
// A block of the task editor: a field under its label, which is also the field's accessible name, and
// the messages the field gives.

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class TaskFieldSection : public QWidget {
  Q_OBJECT

 public:
  explicit TaskFieldSection(AppScope& scope, QWidget* parent = nullptr);

 protected:
  // Appends `field` under a muted label reading `label`.
  void addLabelled(const QString& label, QWidget* field);
  // Appends a wrapped message in the small error type, hidden until there is something to say.
  QLabel* addMessage(const QString& objectName);

  AppScope& scope_;

 private:
  QVBoxLayout* column_;
};

}  // namespace orvane::screens
