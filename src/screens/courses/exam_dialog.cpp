/*
 * Builds two small modal dialogs and the blocking functions that run them. Each show function
 * first asks the dialog seam for a queued answer under the dialog's title and, if there is one,
 * returns it without building a dialog. Otherwise it runs exec() and reads the fields before
 * deleting the dialog. The helpers give both dialogs the same frame and buttons; they differ in
 * what Add does, since the exam dialog checks the name first and the topic dialog does not.
 */
#include "screens/courses/exam_dialog.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app_scope.h"
#include "ui/dialog_seam.h"
#include "ui/picker_field.h"

namespace orvane::screens {
namespace {

// Installs the layout on the dialog and returns it, so that callers append their fields below the
// heading.
QVBoxLayout* dialogFrame(QDialog& dialog, const QString& title) {
  dialog.setWindowTitle(title);
  auto* heading = new QLabel(title);
  heading->setObjectName(QStringLiteral("dialogTitle"));
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->setSpacing(16);
  layout->addWidget(heading);
  dialog.setMinimumWidth(360);
  return layout;
}

// Only Cancel is wired here. The caller must connect accepted() itself, because the exam dialog
// has to check its name before it closes.
QDialogButtonBox* cancelAddButtons(AppScope& scope, QDialog& dialog, const QString& addName) {
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(scope.i18n("Cancel"), QDialogButtonBox::RejectRole)
      ->setProperty("variant", QStringLiteral("text"));
  QPushButton* add = buttons->addButton(scope.i18n("Add"), QDialogButtonBox::AcceptRole);
  add->setProperty("variant", QStringLiteral("text"));
  add->setObjectName(addName);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

QLineEdit* textLine(const QString& objectName, const QString& accessibleName, const QString& hint,
                    const QString& text) {
  auto* edit = new QLineEdit(text);
  edit->setObjectName(objectName);
  edit->setAccessibleName(accessibleName);
  edit->setPlaceholderText(hint);
  return edit;
}

}  // namespace

ExamDialog::ExamDialog(AppScope& scope, CalendarDay proposed, QWidget* parent)
    : QDialog(parent),
      name_(textLine(QStringLiteral("examName"), scope.i18n("Name"), scope.i18n("Midterm, Final…"),
                     scope.i18n("Exam"))),
      date_(new ui::DateField(scope, scope.i18n("Date"), proposed)) {
  setObjectName(QStringLiteral("examDialog"));
  date_->setObjectName(QStringLiteral("examDate"));
  QVBoxLayout* layout = dialogFrame(*this, scope.i18n("Add exam"));
  auto* label = new QLabel(name_->accessibleName());
  label->setBuddy(name_);
  layout->addWidget(label);
  layout->addWidget(name_);
  layout->addWidget(date_);
  QDialogButtonBox* buttons = cancelAddButtons(scope, *this, QStringLiteral("examAdd"));
  connect(buttons, &QDialogButtonBox::accepted, this, &ExamDialog::submit);
  layout->addWidget(buttons);
  name_->setFocus();
  // The prefilled "Exam" is selected, so typing replaces it while pressing Add at once keeps it.
  name_->selectAll();
}

// A name of spaces alone trims to nothing, so it keeps the dialog open just as an empty one does.
void ExamDialog::submit() {
  if (!name_->text().trimmed().isEmpty()) accept();
}

std::pair<QString, CalendarDay> ExamDialog::answer() const {
  return {name_->text().trimmed(), date_->day()};
}

std::optional<std::pair<QString, CalendarDay>> showExamDialog(AppScope& scope, QWidget* parent,
                                                              CalendarDay proposed) {
  // Two levels of optional: an empty outer one means nothing is queued and the real dialog opens,
  // an empty inner one is a queued cancel.
  if (const auto queued = ui::takeQueuedDialogAnswer(scope.i18n("Add exam"))) {
    if (!*queued) return std::nullopt;
    const QVariantList parts = (*queued)->toList();
    // value() yields an invalid QVariant past the end of the list, so a short answer gives an
    // empty name or date instead of an out-of-range access.
    return std::pair(parts.value(0).toString(), ui::fromQDate(parts.value(1).toDate()));
  }
  // exec() runs its own event loop, in which the parent may be destroyed and the dialog with it.
  // The QPointer then turns null, and that counts as a cancel.
  QPointer<ExamDialog> dialog = new ExamDialog(scope, proposed, parent);
  const bool confirmed = dialog->exec() == QDialog::Accepted;
  if (!dialog) return std::nullopt;
  // The answer is copied out while the fields still exist; the delete below takes them away.
  const auto answer = dialog->answer();
  delete dialog;
  if (!confirmed) return std::nullopt;
  return answer;
}

TopicDialog::TopicDialog(AppScope& scope, QWidget* parent)
    : QDialog(parent),
      name_(
          textLine(QStringLiteral("topicName"), scope.i18n("Add topic"), scope.i18n("e.g. Integrals"), {})) {
  setObjectName(QStringLiteral("topicDialog"));
  QVBoxLayout* layout = dialogFrame(*this, name_->accessibleName());
  layout->addWidget(name_);
  QDialogButtonBox* buttons = cancelAddButtons(scope, *this, QStringLiteral("topicAdd"));
  // Add closes the dialog whatever was typed, a blank name included, so the caller has to deal
  // with an empty text.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  name_->setFocus();
}

// Follows the same steps as showExamDialog(), but hands the text back untrimmed.
std::optional<QString> showTopicDialog(AppScope& scope, QWidget* parent) {
  if (const auto queued = ui::takeQueuedDialogAnswer(scope.i18n("Add topic")))
    return *queued ? std::optional<QString>((*queued)->toString()) : std::nullopt;
  QPointer<TopicDialog> dialog = new TopicDialog(scope, parent);
  const bool confirmed = dialog->exec() == QDialog::Accepted;
  if (!dialog) return std::nullopt;
  const QString text = dialog->nameEdit()->text();
  delete dialog;
  if (!confirmed) return std::nullopt;
  return text;
}

}  // namespace orvane::screens
