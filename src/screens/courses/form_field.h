#pragma once
// A labelled text field of the course editor, with an optional suffix and the message of its check
// under it.

#include <QWidget>

class QLabel;
class QLineEdit;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

class FormField : public QWidget {
  Q_OBJECT

 public:
  FormField(AppScope& scope, const QString& objectName, const QString& label, const QString& hint,
            const QString& suffix = {}, QWidget* parent = nullptr);

  QLineEdit* edit() const { return edit_; }
  QString text() const;
  void setText(const QString& text);
  // Shows `message` under the field in the error colour, as the field's accessible description, and
  // announces it when it appears; an empty message hides it.
  void setError(const QString& message);
  QString error() const;

 private:
  void applyTheme();

  AppScope& scope_;
  QLabel* label_;
  QLineEdit* edit_;
  QLabel* suffix_;
  QLabel* error_;
};

}  // namespace orvane::screens
