#pragma once
// The transient message bar at the bottom of the window: one message at a time with a "Close"
// action; later messages wait their turn.

#include <QFrame>
#include <QQueue>

class QLabel;
class QPushButton;

namespace orvane {
class AppScope;
}

namespace orvane::ui {

class MessageBar : public QFrame {
  Q_OBJECT

 public:
  MessageBar(AppScope& scope, QWidget* host);

  void enqueue(const QString& message);
  // The message showing now; empty when none is.
  QString currentMessage() const;
  void closeCurrent();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showNext();
  void applyTheme();
  void place();

  AppScope& scope_;
  QLabel* text_;
  QPushButton* close_;
  QQueue<QString> waiting_;
};

// Shows `message` in the message bar of `context`'s window. The bar stays until the user closes it.
void showAppSnackBar(QWidget* context, const QString& message);

}  // namespace orvane::ui
