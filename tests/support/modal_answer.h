#pragma once
// Answering a modal dialog that a step opens, from inside its own event loop.

#include <QApplication>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

#include "support/wait_until.h"

namespace orvane::testing {

// Runs `answer` on the modal dialog that `open` shows (at once or from a queued call), once it is up.
template <typename Dialog>
void answerModal(const std::function<void()>& open, std::function<void(Dialog&)> answer) {
  bool answered = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll.stop();
    answer(*dialog);
    answered = true;
    if (dialog->isVisible()) dialog->reject();
  });
  poll.start();
  open();
  EXPECT_TRUE(waitUntil([&] { return answered; }));
}

}  // namespace orvane::testing
