#pragma once
// The question asked when a session is done: how well the material could be recalled, 5 to 1.

#include <QDialog>
#include <optional>

namespace orvane {
class AppScope;
}

namespace orvane::ui {

class RecallDialog : public QDialog {
  Q_OBJECT

 public:
  // The dialog's result is the chosen rating (1–5), or 0 when dismissed. Keys 1–5 choose too.
  RecallDialog(AppScope& scope, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The rating the user chose, or nothing when the dialog was dismissed.
std::optional<int> askRecallRating(AppScope& scope, QWidget* parent);

}  // namespace orvane::ui
