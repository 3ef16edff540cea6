#pragma once
// The main window with a course, a planned session of today and a notification service that records
// what it shows; the focus timer runs on a clock the test moves.

#include <memory>

#include "reminders/notification_service.h"
#include "reminders/recording_notifications.h"
#include "screens/timer/study_timer_screen.h"
#include "support/records.h"
#include "ui/app_services.h"
#include "ui/dialog_seam.h"
#include "ui/message_bar.h"
#include "ui/page_stack.h"
#include "ui/window_fixture.h"

namespace orvane::testing {

struct TimerFixture {
  // The session starts at 17:00 and lasts 50 minutes; the timer runs `sessionMinutes`.
  explicit TimerFixture(std::int64_t sessionMinutes = 6) {
    state().setSettings(state().settings().withSessionMinutes(sessionMinutes));
    course = state().addCourse(makeCourse("Algebra"));
    session = addSession(course.id, 17 * 60);
    auto recording = std::make_unique<RecordingNotifications>();
    notifications = recording.get();
    service = std::make_unique<NotificationService>(
        std::move(recording), std::make_unique<RecordingArtwork>(), [this] { return state().now(); });
    window.scope->services().setNotifications(service.get());
  }

  AppState& state() { return window.state(); }

  StudySession addSession(std::int64_t courseId, std::int64_t startMinute) {
    const StudySession stored =
        window.harness.db->insertSessions({makeSession(courseId, state().today(), startMinute)}).front();
    state().load();
    return stored;
  }

  screens::StudyTimerScreen* open() {
    page = new screens::StudyTimerScreen(*window.scope, session, [this] { return now; });
    window.window->pageStack()->push(page);
    return page;
  }

  // Moves the clock on and lets the ticker's next firing count it.
  void advance(platform::SuspendAwareClock::duration by) {
    now += by;
    if (page) page->catchUp();
    QApplication::processEvents();
  }

  int pagesOpen() { return window.window->pageStack()->depth() - 1; }
  QString messageBarText() { return window.message(); }
  StudySession stored() {
    for (const StudySession& one : *state().sessions())
      if (one.id == session.id) return one;
    throw std::logic_error("the session is gone");
  }
  std::vector<std::pair<std::string, std::string>> shown() const {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& one : notifications->shown)
      texts.emplace_back(one.notification.title, one.notification.body);
    return texts;
  }

  WindowFixture window;
  Course course;
  StudySession session;
  RecordingNotifications* notifications = nullptr;
  std::unique_ptr<NotificationService> service;
  platform::SuspendAwareClock::time_point now{};
  QPointer<screens::StudyTimerScreen> page;
};

}  // namespace orvane::testing
