#pragma once
// One course in the list: its badge, name, details line, next exam and a chevron. Activating it (a
// click, Enter or Space) opens the course in the editor.

#include <QFrame>

#include "models/course.h"

class QLabel;

namespace orvane::screens::progress {
class ExamOutlookView;
}

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class CourseCard : public QFrame {
  Q_OBJECT

 public:
  CourseCard(AppScope& scope, QWidget* parent = nullptr);

  const Course& course() const { return course_; }
  void setCourse(const Course& course);
  QString detailsText() const;
  QString examText() const;
  // The next exam's outlook as shown; none without an exam ahead.
  progress::ExamOutlookView* outlook() const;

 Q_SIGNALS:
  void activated(const Course& course);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void refresh();

  AppScope& scope_;
  Course course_;
  QLabel* badge_;
  QLabel* name_;
  QLabel* details_;
  QLabel* exam_;
  progress::ExamOutlookView* outlook_;
  QLabel* chevron_;
};

}  // namespace orvane::screens
