#pragma once
// The transient message bar at the bottom of the window: one message at a time with a "Close"
// action, and "Undo" beside it for a message that reports a change; later messages wait their turn. It floats
// above a bottom navigation bar when one shows. Screen readers hear it as a notification when it appears; F6
// moves the focus to its action and Esc there closes it, giving the focus back. It tells how much room it
// takes at the bottom, so that the window can keep the page's last controls clear of it.

#include <QFrame>
#include <QPointer>
#include <QQueue>
#include <functional>

class QAccessibleInterface;
class QLabel;
class QPushButton;

namespace orvane {
class AppScope;
}

namespace orvane::ui {

// The factory Qt asks for the bar's interface (installed by `installQtBehaviour`).
QAccessibleInterface* messageBarAccessible(const QString& className, QObject* object);

class MessageBar : public QFrame {
  Q_OBJECT

 public:
  // `host` is the window; `below`, when given, is a bar along its bottom edge that the message must not
  // cover.
  MessageBar(AppScope& scope, QWidget* host, QWidget* below = nullptr);

  // With `undo`, the message offers "Undo", which closes it and calls `undo`.
  void enqueue(const QString& message, std::function<void()> undo = {});
  // The message showing now; empty when none is.
  QString currentMessage() const;
  void closeCurrent();
  // Moves the keyboard focus to the message's action, when a message shows.
  void focusAction();

 Q_SIGNALS:
  // The height of the strip the bar covers above the bottom edge (or the bottom bar); 0 when hidden.
  void roomChanged(int pixels);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void showNext();
  void applyTheme();
  void place();

  AppScope& scope_;
  QLabel* text_;
  QPushButton* undo_;
  QPushButton* close_;
  QWidget* below_;
  struct Message {
    QString text;
    std::function<void()> undo;
  };
  QQueue<Message> waiting_;
  std::function<void()> currentUndo_;
  QPointer<QWidget> focusBefore_;
};

}  // namespace orvane::ui
