#pragma once
// The Courses destination: the courses in the state's order as cards, or a guide when there is none,
// and a floating "Add course" button. Cards and the add button open the course editor on top.

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace orvane {
class AppScope;
struct Course;
}  // namespace orvane

namespace orvane::screens {

class CourseCard;

class CoursesScreen : public QWidget {
  Q_OBJECT

 public:
  explicit CoursesScreen(AppScope& scope, QWidget* parent = nullptr);

  const std::vector<CourseCard*>& cards() const { return cards_; }
  // Opens the editor for `course`, or for a new course when it is null.
  void openEditor(const Course* course);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void onChanged();
  void refresh();
  void applyTheme();
  void placeAddButton();

  AppScope& scope_;
  bool stale_ = true;
  QLabel* title_;
  QScrollArea* scroll_;
  QWidget* empty_;
  QLabel* emptyIcon_;
  QLabel* emptyTitle_;
  QLabel* emptyGuide_;
  QWidget* list_;
  QVBoxLayout* cardsLayout_;
  std::vector<CourseCard*> cards_;
  QPushButton* add_;
};

}  // namespace orvane::screens
