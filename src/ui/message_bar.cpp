/*
 * Shows queued messages one at a time in a frame laid over the window. A message enters through
 * the queue, is shown at once if the bar is hidden, and otherwise waits until closing the current
 * one pulls out the next. Placement is computed by hand from the window and the optional bar
 * below, and repeated when either moves, resizes, shows or hides. Each change of height or
 * visibility is signalled as the room taken.
 */
#include "ui/message_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "ui/announcement.h"
#include "ui/app_scope.h"
#include "ui/label_style.h"

namespace orvane::ui {
namespace {

constexpr int kMargin = 16;
constexpr int kMaxWidth = 640;

}  // namespace

// The bar is a notification to assistive technologies, so that a screen reader reads it when it appears
// without the focus moving there: Orca speaks a notification as it shows, and says nothing of an alert.
QAccessibleInterface* messageBarAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String("orvane::ui::MessageBar") || !object->isWidgetType()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

MessageBar::MessageBar(AppScope& scope, QWidget* host, QWidget* below)
    : QFrame(host),
      scope_(scope),
      text_(new QLabel(this)),
      undo_(new QPushButton(this)),
      close_(new QPushButton(this)),
      below_(below) {
  setObjectName(QStringLiteral("messageBar"));
  text_->setWordWrap(true);
  text_->setObjectName(QStringLiteral("messageBarText"));
  undo_->setObjectName(QStringLiteral("messageBarUndo"));
  undo_->setProperty("variant", QStringLiteral("text"));
  close_->setObjectName(QStringLiteral("messageBarClose"));
  close_->setProperty("variant", QStringLiteral("text"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(16, 8, 8, 8);
  layout->addWidget(text_, 1);
  layout->addWidget(undo_);
  layout->addWidget(close_);
  connect(close_, &QPushButton::clicked, this, &MessageBar::closeCurrent);
  connect(undo_, &QPushButton::clicked, this, [this] {
    // Taken first: closing shows the next message, which brings its own.
    const std::function<void()> undo = std::move(currentUndo_);
    // Closing before the call lets a message queued by the undo itself show at once when no other
    // is waiting.
    closeCurrent();
    if (undo) undo();
  });
  auto* toAction = new QShortcut(QKeySequence(Qt::Key_F6), host);
  toAction->setContext(Qt::WindowShortcut);
  connect(toAction, &QShortcut::activated, this, &MessageBar::focusAction);
  connect(&scope_, &AppScope::themeChanged, this, &MessageBar::applyTheme);
  connect(&scope_, &AppScope::changed, this, &MessageBar::applyTheme);
  host->installEventFilter(this);
  if (below_) below_->installEventFilter(this);
  applyTheme();
  // An explicit hide keeps the window's first show from bringing up an empty bar along with its
  // other children.
  hide();
}

void MessageBar::enqueue(const QString& message, std::function<void()> undo) {
  waiting_.enqueue({message, std::move(undo)});
  // Hidden is not the opposite of visible here: in a window not yet shown, a bar holding a message
  // is neither, and later messages must still wait.
  if (isHidden()) showNext();
}

QString MessageBar::currentMessage() const {
  return isVisible() ? text_->text() : QString();
}

void MessageBar::closeCurrent() {
  // Read before hiding, because Qt moves the focus off a widget that is hidden.
  const bool hadFocus = isAncestorOf(QApplication::focusWidget());
  hide();
  if (!waiting_.isEmpty()) showNext();
  if (!hadFocus) return;
  if (isVisible())
    close_->setFocus(Qt::ShortcutFocusReason);
  else if (focusBefore_)
    focusBefore_->setFocus(Qt::OtherFocusReason);
}

void MessageBar::focusAction() {
  if (!isVisible()) return;
  // Remembered only from outside the bar, so a second F6 does not replace the place to return to
  // with one of the bar's own buttons.
  if (!isAncestorOf(QApplication::focusWidget())) focusBefore_ = QApplication::focusWidget();
  (undo_->isVisible() ? undo_ : close_)->setFocus(Qt::ShortcutFocusReason);
}

void MessageBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    closeCurrent();
    return;
  }
  QFrame::keyPressEvent(event);
}

// The queue must not be empty; both callers make sure of it.
void MessageBar::showNext() {
  Message next = waiting_.dequeue();
  text_->setText(next.text);
  currentUndo_ = std::move(next.undo);
  undo_->setVisible(static_cast<bool>(currentUndo_));
  setAccessibleName(text_->text());
  undo_->setAccessibleDescription(text_->text());
  close_->setAccessibleDescription(text_->text());
  // Placed after the text and the undo button are set, as both affect the height. Still hidden,
  // the bar emits no room from there, hence the signal below.
  place();
  show();
  raise();
  Q_EMIT roomChanged(height() + 2 * kMargin);
  announce(*this);
}

void MessageBar::hideEvent(QHideEvent* event) {
  QFrame::hideEvent(event);
  Q_EMIT roomChanged(0);
}

void MessageBar::applyTheme() {
  // The bar is an inverted surface: its text takes the page's colour.
  styleText(*text_, text_->font(), scope_.theme().scheme.surface);
  close_->setText(scope_.i18n("Close"));
  close_->setAccessibleName(close_->text());
  undo_->setText(scope_.i18n("Undo"));
  undo_->setAccessibleName(undo_->text());
  if (isVisible()) place();
}

void MessageBar::place() {
  const QWidget* host = parentWidget();
  const int width = std::min(kMaxWidth, host->width() - 2 * kMargin);
  const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
  // With the lower bar's top at 744 and a height of 48, the bar starts at 744 - 48 - 16 = 680 and
  // reports 48 + 32 = 80 pixels, a margin above and below.
  const int bottom = below_ && below_->isVisible() ? below_->mapTo(host, QPoint(0, 0)).y() : host->height();
  setGeometry((host->width() - width) / 2, bottom - height - kMargin, width, height);
  if (isVisible()) Q_EMIT roomChanged(height + 2 * kMargin);
}

bool MessageBar::eventFilter(QObject* watched, QEvent* event) {
  const bool moved = event->type() == QEvent::Resize || event->type() == QEvent::Move ||
                     event->type() == QEvent::Show || event->type() == QEvent::Hide;
  if ((watched == parentWidget() || watched == below_) && moved && isVisible()) place();
  return QFrame::eventFilter(watched, event);
}

}  // namespace orvane::ui
