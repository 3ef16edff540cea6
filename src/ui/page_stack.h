#pragma once
// The main window's pages: the home shell at the bottom and pages opened on top of it (the course
// editor, the focus timer). Pages underneath stay alive; back (Esc, Alt+Left) closes the top page.

#include <QPointer>
#include <QStackedWidget>
#include <vector>

namespace orvane::ui {

class PageStack : public QStackedWidget {
  Q_OBJECT

 public:
  // `base` is the page that is never closed.
  explicit PageStack(QWidget* base, QWidget* parent = nullptr);

  // Shows `page` on top, takes it over and gives it the focus.
  void push(QWidget* page);
  // Closes the top page, if it is not the base, and gives the focus back to where it was.
  void pop();
  QWidget* top() const;
  int depth() const { return count(); }

 Q_SIGNALS:
  void topChanged();

 private:
  std::vector<QPointer<QWidget>> focusBefore_;
};

}  // namespace orvane::ui
