#pragma once
// The dialog that adds a named exam day, and the one that adds a topic by name. Both answer the
// editor's working copy; neither writes to the state.

#include <QDialog>
#include <QString>
#include <optional>
#include <utility>

#include "models/calendar.h"

class QLineEdit;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class DateField;

class ExamDialog : public QDialog {
  Q_OBJECT

 public:
  ExamDialog(AppScope& scope, CalendarDay proposed, QWidget* parent = nullptr);

  QLineEdit* nameEdit() const { return name_; }
  DateField* dateField() const { return date_; }
  // Closes with the trimmed name and the day, unless the name is blank: then it stays open, silently.
  void submit();
  std::pair<QString, CalendarDay> answer() const;

 private:
  QLineEdit* name_;
  DateField* date_;
};

class TopicDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TopicDialog(AppScope& scope, QWidget* parent = nullptr);
  QLineEdit* nameEdit() const { return name_; }

 private:
  QLineEdit* name_;
};

// The exam's name and day, or nothing when cancelled. Tests answer it through the dialog seam with a
// QVariantList of the name and a QDate.
std::optional<std::pair<QString, CalendarDay>> showExamDialog(AppScope& scope, QWidget* parent,
                                                              CalendarDay proposed);

// The topic's name as typed, or nothing when cancelled. Tests answer it with a QString.
std::optional<QString> showTopicDialog(AppScope& scope, QWidget* parent);

}  // namespace orvane::screens
