/*
 * Asks for a rating with one button per choice and hands it back as the dialog's result code. A
 * click and a digit key both end in done(), which closes the dialog and makes exec() return the
 * number. askRecallRating wraps this: it takes a queued answer if there is one, otherwise runs the
 * dialog and turns a result outside 1 to 5 into no answer.
 */
#include "ui/cards/recall_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app_scope.h"
#include "ui/dialog_seam.h"
#include "ui/embedded_assets.h"

namespace orvane::ui {

namespace {

constexpr int kStarSize = 18;
constexpr int kMaxRating = 5;

struct Choice {
  int value;
  const char* english;
};

constexpr Choice kChoices[] = {
    {5, N_("Perfect recall")},     {4, N_("Good")}, {3, N_("OK with effort")}, {2, N_("Hazy")},
    {1, N_("Blank — start over")},
};

// `value` filled stars in the primary colour, then empty ones up to five in the outline-variant colour.
QIcon starsIcon(const Theme& theme, int value) {
  QPixmap stars(kStarSize * kMaxRating, kStarSize);
  stars.fill(Qt::transparent);
  QPainter painter(&stars);
  const QIcon filled = materialIcon(QStringLiteral("star"), true, theme.scheme.primary, kStarSize);
  const QIcon empty =
      materialIcon(QStringLiteral("star_border"), false, theme.scheme.outlineVariant, kStarSize);
  // Star `i` starts at i * 18, so a value of 3 fills the stars at 0, 18 and 36 and leaves those at
  // 54 and 72 empty.
  for (int i = 0; i < kMaxRating; ++i)
    (i < value ? filled : empty).paint(&painter, QRect(i * kStarSize, 0, kStarSize, kStarSize));
  return QIcon(stars);
}

}  // namespace

RecallDialog::RecallDialog(AppScope& scope, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("recallDialog"));
  const QString title = scope.i18n("How well could you recall it?");
  setWindowTitle(title);
  auto* heading = new QLabel(title);
  heading->setObjectName(QStringLiteral("dialogTitle"));
  heading->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->setSpacing(4);
  layout->addWidget(heading);
  layout->addSpacing(8);
  const Theme& theme = scope.theme();
  for (const Choice& choice : kChoices) {
    auto* option = new QPushButton(starsIcon(theme, choice.value), scope.i18n(choice.english));
    option->setObjectName(QStringLiteral("recall%1").arg(choice.value));
    option->setAccessibleName(option->text());
    option->setIconSize(QSize(kStarSize * kMaxRating, kStarSize));
    option->setProperty("variant", QStringLiteral("choice"));
    // The value is copied into the lambda, since `choice` is gone once the loop moves on.
    connect(option, &QPushButton::clicked, this, [this, value = choice.value] { done(value); });
    layout->addWidget(option);
  }
  setMinimumWidth(340);
}

void RecallDialog::keyPressEvent(QKeyEvent* event) {
  // The digit keys have consecutive codes, so Key_4 - Key_0 is 4. The keypad flag is masked out to
  // let keypad digits count, while Ctrl+4 goes to QDialog, as does Escape, which rejects with
  // result 0.
  const int value = event->key() - Qt::Key_0;
  if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && value >= 1 && value <= kMaxRating)
    done(value);
  else
    QDialog::keyPressEvent(event);
}

std::optional<int> askRecallRating(AppScope& scope, QWidget* parent) {
  // The outer optional tells whether an answer was queued at all; an empty inner one stands for a
  // dismissed question.
  if (const auto queued = takeQueuedDialogAnswer(QStringLiteral("recall rating")))
    return *queued ? std::optional<int>((*queued)->toInt()) : std::nullopt;
  QPointer<RecallDialog> dialog = new RecallDialog(scope, parent);
  const int rating = dialog->exec();
  // If the dialog was destroyed along with its parent while exec() ran, the QPointer is null and
  // the delete does nothing.
  delete dialog;
  if (rating < 1 || rating > kMaxRating) return std::nullopt;
  return rating;
}

}  // namespace orvane::ui
