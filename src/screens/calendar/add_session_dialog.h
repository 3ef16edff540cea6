#pragma once
// The small dialog that adds a study session by hand: course, topic (the planner's pick unless
// changed, or none), day, start and length. What the state refuses is said in place; nothing is
// written then.

#include <QDialog>
#include <functional>

#include "models/study_session.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace orvane {
class AppScope;
}

namespace orvane::ui {
class DateField;
class TimeField;
}  // namespace orvane::ui

namespace orvane::screens {

class LengthChoice;

// Told of the session once it is stored.
using SessionAdded = std::function<void(const StudySession&)>;

class AddSessionDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr std::int64_t kShortest = 15;
  static constexpr std::int64_t kLongest = 240;
  static constexpr std::int64_t kStep = 5;

  AddSessionDialog(AppScope& scope, CalendarDay day, std::int64_t startMinute, SessionAdded added,
                   QWidget* parent = nullptr);

  // The planner's session length, brought within what a session added by hand may last.
  static std::int64_t defaultLength(std::int64_t sessionMinutes);

 private:
  void fillTopics();
  void save();
  void showError(const QString& error);

  AppScope& scope_;
  SessionAdded added_;
  QComboBox* course_;
  QComboBox* topic_;
  ui::DateField* day_;
  ui::TimeField* start_;
  LengthChoice* length_;
  QLabel* error_;
  QPushButton* save_;
};

// Opens the dialog over `parent`'s window and returns at once; it deletes itself when closed.
AddSessionDialog* openAddSessionDialog(AppScope& scope, QWidget* parent, CalendarDay day,
                                       std::int64_t startMinute, SessionAdded added);

}  // namespace orvane::screens
