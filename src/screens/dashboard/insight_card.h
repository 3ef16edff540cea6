#pragma once
// The frame of the streak and deadline cards: a caption over a content view.

#include <QFrame>

class QLabel;
class QVBoxLayout;

namespace orvane::ui {
struct Theme;
}

namespace orvane::screens::dashboard {

class InsightCard : public QFrame {
  Q_OBJECT

 public:
  explicit InsightCard(QWidget* parent = nullptr);

  void setCaption(const QString& caption, const ui::Theme& theme);

 protected:
  QVBoxLayout* content() const { return content_; }

 private:
  QLabel* caption_;
  QVBoxLayout* content_;
};

}  // namespace orvane::screens::dashboard
