#include "ui/page_stack.h"

#include <QApplication>
#include <QShortcut>

namespace orvane::ui {

PageStack::PageStack(QWidget* base, QWidget* parent) : QStackedWidget(parent) {
  setObjectName(QStringLiteral("pageStack"));
  addWidget(base);
}

void PageStack::push(QWidget* page) {
  focusBefore_.emplace_back(QApplication::focusWidget());
  addWidget(page);
  setCurrentWidget(page);
  for (const QKeySequence& back : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
    auto* shortcut = new QShortcut(back, page);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &PageStack::pop);
  }
  page->setFocus();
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

QWidget* PageStack::top() const {
  return widget(count() - 1);
}

}  // namespace orvane::ui
