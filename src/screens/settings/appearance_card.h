#pragma once
// How the program looks: Auto / Light / Dark, and one of the three colour palettes.

#include <QFrame>
#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class ThemeSwatch;

class AppearanceCard : public QFrame {
  Q_OBJECT

 public:
  explicit AppearanceCard(AppScope& scope, QWidget* parent = nullptr);

  void refresh();

 private:
  struct PaletteRow {
    QRadioButton* radio;
    QLabel* description;
    ThemeSwatch* swatch;
  };

  QWidget* newModeChoice();
  QWidget* newPaletteRow(int index);

  AppScope& scope_;
  QLabel* themeLabel_;
  std::array<QPushButton*, 3> modes_{};
  QLabel* paletteLabel_;
  std::array<PaletteRow, 3> palettes_{};
};

}  // namespace orvane::screens
