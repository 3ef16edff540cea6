#pragma once
// The transient message bar at the bottom of the window: one message at a time with a "Close"
// action; later messages wait their turn. It floats above a bottom navigation bar when one shows.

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
  // `below`, when given, is a bar along the host's bottom edge that the message must not cover.
  MessageBar(AppScope& scope, QWidget* host, QWidget* below = nullptr);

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
  QWidget* below_;
  QQueue<QString> waiting_;
};

// Shows `message` in the message bar of `context`'s window, or of the window that owns it (a dialog's
// main window). The bar stays until the user closes it.
void showAppSnackBar(QWidget* context, const QString& message);

}  // namespace orvane::ui
