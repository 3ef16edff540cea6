#pragma once
// A block of the course editor: an upper-case heading with an optional note under it, then the block's
// own controls. Notes and the outlined "+" buttons follow the theme.

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class EditorSection : public QWidget {
  Q_OBJECT

 public:
  explicit EditorSection(AppScope& scope, QWidget* parent = nullptr);

 protected:
  // Appends the heading, and the note in muted text when there is one.
  void addHeading(const QString& title, const QString& note = {});
  // An outlined button with a plus icon, as the lists' add buttons are.
  QPushButton* addButton(const QString& objectName, const QString& text);
  QVBoxLayout* column() const { return column_; }
  // `label` keeps the muted small type of a note through theme changes.
  void followThemeAsNote(QLabel& label);
  // Takes the new theme's colours; sections with more to repaint add theirs.
  virtual void applyTheme();

  AppScope& scope_;

 private:
  QVBoxLayout* column_;
  std::vector<QLabel*> notes_;
  std::vector<QPushButton*> addButtons_;
};

// Removes every row of `rows`, later rather than now: the row asking for its own removal is still
// inside its signal.
void clearRows(QVBoxLayout& rows);

}  // namespace orvane::screens
