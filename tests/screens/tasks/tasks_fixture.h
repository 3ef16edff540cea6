#pragma once
// The main window on the tasks page, with reminders recorded, on Wednesday 11 March 2026 at 16:00.

#include <QLabel>
#include <functional>

#include "screens/tasks/task_card.h"
#include "screens/tasks/tasks_screen.h"
#include "ui/window_fixture.h"

namespace orvane::testing {

inline const CalendarDay kTasksToday = std::chrono::local_days{std::chrono::year{2026} / 3 / 11};

// A time of that day; an hour below 0 or past 23 reaches into the day before or after.
inline LocalDateTime todayAt(int hour, int minute = 0) {
  return LocalDateTime{kTasksToday} + std::chrono::hours{hour} + std::chrono::minutes{minute};
}

struct TasksFixture : WindowFixture {
  explicit TasksFixture(int width = 1280, int height = 800)
      : WindowFixture({.width = width,
                       .height = height,
                       .now = LocalDateTime{kTasksToday} + std::chrono::hours{16},
                       .recordReminders = true,
                       .page = ui::Destination::tasks}) {}

  screens::TasksScreen& screen() { return *window->findChild<screens::TasksScreen*>(); }

  PlannerTask addTask(const std::string& title, LocalDateTime due,
                      std::optional<std::int64_t> reminder = std::nullopt) {
    PlannerTask task;
    task.title = title;
    task.dueAt = due;
    task.reminderMinutesBefore = reminder;
    // Tests complete a task through the id of the task returned here, so this is the state's
    // answer and not the local one.
    return state().addTask(task);
  }

  // The cards on show, top to bottom.
  std::vector<screens::TaskCard*> visibleCards() {
    std::vector<screens::TaskCard*> cards;
    for (auto* card : screen().findChildren<screens::TaskCard*>())
      if (card->isVisible()) cards.push_back(card);
    // Child lookup follows the object tree and not the screen, hence the sort. y() is relative to
    // the parent, so the order holds for cards that share one.
    std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    return cards;
  }
  screens::TaskCard* cardOf(const std::string& title) {
    for (auto* card : visibleCards())
      if (card->task().title == title) return card;
    // A card in a closed group gives null just as an unknown title does, so open the group first.
    return nullptr;
  }
  bool labelShown(const char* name) {
    auto* label = screen().findChild<QWidget*>(QString::fromLatin1(name));
    return label && label->isVisible();
  }
};

}  // namespace orvane::testing
