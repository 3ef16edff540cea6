/*
 * Holds one program-wide queue of dialog answers, handed out first in, first out, together with
 * the last question asked.
 */
#include "ui/dialog_seam.h"

#include <QQueue>

namespace orvane::ui {

namespace {

struct Seam {
  QQueue<DialogAnswer> answers;
  QString lastAsked;
};

Seam& seam() {
  static Seam instance;
  return instance;
}

}  // namespace

std::optional<DialogAnswer> takeQueuedDialogAnswer(const QString& asked) {
  // Recorded before the queue is checked, so questions that go on to a real dialog are remembered
  // too.
  seam().lastAsked = asked;
  if (seam().answers.isEmpty()) return std::nullopt;
  return seam().answers.dequeue();
}

void queueDialogAnswer(DialogAnswer answer) {
  seam().answers.enqueue(std::move(answer));
}

QString lastDialogAsked() {
  return seam().lastAsked;
}

int queuedDialogAnswers() {
  return static_cast<int>(seam().answers.size());
}

void clearDialogAnswers() {
  seam() = Seam{};
}

}  // namespace orvane::ui
