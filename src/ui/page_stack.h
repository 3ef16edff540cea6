#pragma once
// The main window's pages: the home shell at the bottom and pages opened on top of it (the course
// editor, the focus timer). Pages underneath stay alive; back (Esc, Alt+Left) closes the top page,
// once a page that guards its leaving (ui::LeaveGuard) agrees.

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
  // Back: closes the top page once it agrees to go; whether it went.
  bool back();
  // Whether every page on top of the base agrees to go, asked from the top down, as the window closes.
  bool mayCloseAll();
  QWidget* top() const;
  int depth() const { return count(); }

 Q_SIGNALS:
  void topChanged();

 private:
  std::vector<QPointer<QWidget>> focusBefore_;
};

}  // namespace orvane::ui
