#include "ui/page_stack.h"

#include <QApplication>
#include <QShortcut>

#include "ui/leave_guard.h"

namespace orvane::ui {

PageStack::PageStack(QWidget* base, QWidget* parent) : QStackedWidget(parent) {
  setObjectName(QStringLiteral("pageStack"));
  addWidget(base);
}

void PageStack::push(QWidget* page) {
  focusBefore_.emplace_back(QApplication::focusWidget());
  // Taken from the page below first: the stack would hand it to the new page's first control (its back
  // arrow) on the way, and a screen reader then says nothing of the control the page really starts on.
  if (focusBefore_.back()) focusBefore_.back()->clearFocus();
  addWidget(page);
  setCurrentWidget(page);
  for (const QKeySequence& back : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
    auto* shortcut = new QShortcut(back, page);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    // A held key acts once: the repeats of an Esc that closed a picker must not go on to leave the page.
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, &PageStack::back);
  }
  page->setFocus();
  // Laid out in full before its first frame: a scroll area sizes what it scrolls from its layout's
  // answer, which a page just shown gives right only once the layouts below it have settled.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  Q_EMIT topChanged();
}

void PageStack::pop() {
  if (count() < 2) return;
  QWidget* page = widget(count() - 1);
  removeWidget(page);
  page->hide();
  page->deleteLater();
  const QPointer<QWidget> focus = focusBefore_.back();
  focusBefore_.pop_back();
  if (focus && focus->isVisible())
    focus->setFocus();
  else
    currentWidget()->setFocus();
  Q_EMIT topChanged();
}

bool PageStack::back() {
  if (count() < 2) return false;
  const QPointer<QWidget> page = top();
  if (auto* guard = dynamic_cast<LeaveGuard*>(page.data()); guard && !guard->confirmLeave()) return false;
  // The page may have closed itself while the question was open.
  if (!page || top() != page) return false;
  pop();
  return true;
}

bool PageStack::mayCloseAll() {
  // Held apart from the stack: a page may close itself while a question is open.
  std::vector<QPointer<QWidget>> pages;
  for (int index = count() - 1; index > 0; --index) pages.emplace_back(widget(index));
  for (const QPointer<QWidget>& page : pages)
    if (auto* guard = dynamic_cast<LeaveGuard*>(page.data()); guard && !guard->confirmLeave()) return false;
  return true;
}

QWidget* PageStack::top() const {
  return widget(count() - 1);
}

}  // namespace orvane::ui
