#pragma once
// The pieces every settings card is made of: the card itself, a divider, a title over a muted line of
// text, and a row that acts when clicked.

#include <QAbstractButton>
#include <QFrame>
#include <QString>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

// A card of the settings column; its layout is a QVBoxLayout.
QFrame* newSettingsCard();
QVBoxLayout* cardLayout(QFrame* card);
QFrame* newDivider();

// A label in the muted text colour, wrapped.
QLabel* newMutedText();

// A title with a line of muted text below it.
class TitledText : public QWidget {
 public:
  explicit TitledText(QWidget* parent = nullptr);

  void setTexts(const QString& title, const QString& text);
  // `titleColor` replaces the text colour of the title (the danger zone's is in the error colour).
  void applyTheme(AppScope& scope, std::optional<QColor> titleColor = std::nullopt);
  QLabel* title() const { return title_; }

 private:
  QLabel* title_;
  QLabel* text_;
};

// A whole row that acts on a click, Space or Enter: an icon, then a title over a line of text.
class ActionRow : public QAbstractButton {
  Q_OBJECT

 public:
  ActionRow(QString iconName, QWidget* parent = nullptr);

  void setTexts(const QString& title, const QString& text);
  void applyTheme(AppScope& scope, const QColor& iconColor, std::optional<QColor> titleColor = std::nullopt);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool hitButton(const QPoint& position) const override { return rect().contains(position); }

 private:
  QString iconName_;
  QLabel* icon_;
  TitledText* texts_;
  QColor hover_;
  QColor focusRing_;
};

}  // namespace orvane::screens
