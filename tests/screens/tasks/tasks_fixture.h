#pragma once
// The main window on the tasks page over a fresh state with a reminder service, at a fixed clock:
// Wednesday 11 March 2026, 16:00.

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>

#include "app/app_root.h"
#include "platform/system_color_scheme.h"
#include "screens/shell/home_shell.h"
#include "screens/tasks/task_card.h"
#include "screens/tasks/tasks_screen.h"
#include "support/recording_reminders.h"
#include "support/state_harness.h"
#include "ui/app_scope.h"
#include "ui/message_bar.h"

namespace orvane::testing {

// Waits up to five seconds, handling events, for `condition`. (Qt's QTRY macros report to QtTest,
// which GoogleTest does not hear.)
inline bool eventually(const std::function<bool()>& condition) {
  return QTest::qWaitFor(condition);
}

inline const CalendarDay kTasksToday = std::chrono::local_days{std::chrono::year{2026} / 3 / 11};

struct TasksFixture {
  explicit TasksFixture(int width = 1280, int height = 800)
      : harness(LocalDateTime{kTasksToday} + std::chrono::hours{16}) {
    harness.load(&reminders);
    scope = std::make_unique<AppScope>(*harness.state);
    window = std::make_unique<AppRoot>(*scope, systemScheme);
    window->resize(width, height);
    window->show();
    window->activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(window.get()));
    window->shell()->select(3);
    QApplication::processEvents();
  }

  AppState& state() { return *harness.state; }
  screens::TasksScreen& screen() { return *window->findChild<screens::TasksScreen*>(); }

  PlannerTask addTask(const std::string& title, LocalDateTime due,
                      std::optional<std::int64_t> reminder = std::nullopt) {
    PlannerTask task;
    task.title = title;
    task.dueAt = due;
    task.reminderMinutesBefore = reminder;
    return state().addTask(task);
  }

  // The cards on show, top to bottom.
  std::vector<screens::TaskCard*> visibleCards() {
    std::vector<screens::TaskCard*> cards;
    for (auto* card : screen().findChildren<screens::TaskCard*>())
      if (card->isVisible()) cards.push_back(card);
    std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    return cards;
  }
  screens::TaskCard* cardOf(const std::string& title) {
    for (auto* card : visibleCards())
      if (card->task().title == title) return card;
    return nullptr;
  }
  bool labelShown(const char* name) {
    auto* label = screen().findChild<QWidget*>(QString::fromLatin1(name));
    return label && label->isVisible();
  }
  QString message() {
    return window->findChild<ui::MessageBar*>(QStringLiteral("messageBar"))->currentMessage();
  }

  StateHarness harness;
  RecordingReminders reminders;
  // Never connected: the tests do not ask the desktop they run on.
  platform::SystemColorScheme systemScheme{QDBusConnection(QStringLiteral("orvane-no-bus"))};
  std::unique_ptr<AppScope> scope;
  std::unique_ptr<AppRoot> window;
};

}  // namespace orvane::testing
