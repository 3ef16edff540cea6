#pragma once
// A modal panel anchored to the bottom of the window over a dimmed backdrop. Esc or a click on the
// backdrop closes it; while it is open the rest of the window takes no input.

#include <QPointer>
#include <QWidget>

class QFrame;
class QVBoxLayout;

namespace orvane {
class AppScope;
}

namespace orvane::ui {

class BottomSheet : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMaxPanelWidth = 640;

  // A sheet over the window of `context`, not shown yet: fill `content()`, then `present()`. The
  // sheet deletes itself when dismissed.
  static BottomSheet* create(AppScope& scope, QWidget* context);
  // Shows the sheet, fitted to its content, with the focus on its first control; returns at once.
  void present();

  QVBoxLayout* content() const { return content_; }
  QFrame* panel() const { return panel_; }
  void dismiss();

 Q_SIGNALS:
  void dismissed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  BottomSheet(AppScope& scope, QWidget* host);
  void place();
  bool isOutside(QObject* object) const;

  AppScope& scope_;
  QFrame* panel_;
  QVBoxLayout* content_;
  QPointer<QWidget> focusBefore_;
};

}  // namespace orvane::ui
