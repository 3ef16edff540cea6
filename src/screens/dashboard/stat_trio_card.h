#pragma once
// Three figures side by side: the average focus time, the recall quality and the mastered topics.

#include <QFrame>
#include <array>

class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens::dashboard {

class StatTrioCard : public QFrame {
  Q_OBJECT

 public:
  explicit StatTrioCard(AppScope& scope, QWidget* parent = nullptr);
  void refresh();

  QString figure(int column) const;

 private:
  AppScope& scope_;
  std::array<QLabel*, 3> captions_;
  std::array<QLabel*, 3> figures_;
};

}  // namespace orvane::screens::dashboard
