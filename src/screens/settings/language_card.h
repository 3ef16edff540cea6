#pragma once
// The language of the whole program: English or Español.

#include <QFrame>

class QComboBox;
class QLabel;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class LanguageCard : public QFrame {
  Q_OBJECT

 public:
  explicit LanguageCard(AppScope& scope, QWidget* parent = nullptr);

  void refresh();

 private:
  AppScope& scope_;
  QLabel* label_;
  QComboBox* combo_;
  QLabel* hint_;
};

}  // namespace orvane::screens
