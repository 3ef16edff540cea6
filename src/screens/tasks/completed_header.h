#pragma once
// The row that heads the completed tasks: "COMPLETED (n)" and an arrow; pressing it opens or closes
// the group.

#include <QAbstractButton>

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class CompletedHeader : public QAbstractButton {
  Q_OBJECT

 public:
  explicit CompletedHeader(AppScope& scope, QWidget* parent = nullptr);

  void setCount(std::int64_t count);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  AppScope& scope_;
  std::int64_t count_ = 0;
};

}  // namespace orvane::screens
