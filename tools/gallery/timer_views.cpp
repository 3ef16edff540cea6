// The focus timer over the window: running, paused, and at the five-minute warning with its message bar.

#include <memory>

#include "app/app_root.h"
#include "gallery_shot.h"
#include "screens/timer/study_timer_screen.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/message_bar.h"
#include "ui/page_stack.h"

namespace orvane::gallery {

namespace {

// Closes messages until the bar's current text is empty, since closing one can bring up another.
// Without a bar it does nothing.
void closeMessages(const GalleryShot& shot) {
  auto* bar = shot.window.messageBar();
  while (bar && !bar->currentMessage().isEmpty()) bar->closeCurrent();
}

void saveEverySize(const GalleryShot& shot, const QString& view) {
  for (const WindowSize& size : kWindowSizes) {
    shot.resize(size);
    shot.save(shot.window, shot.fileName(view, size.name));
  }
}

}  // namespace

void renderTimerViews(const GalleryShot& shot) {
  using namespace std::chrono;
  const std::optional<StudySession> next = shot.scope.state().upNext();
  // The timer needs a session to run on, so with none up next no timer pictures are made.
  if (!next) return;
  closeMessages(shot);
  // Shared with the page's clock function, so moving this value moves the page's time. It starts
  // at time_point{}.
  const auto now = std::make_shared<platform::SuspendAwareClock::time_point>();
  auto* page = new screens::StudyTimerScreen(shot.scope, *next, [now] { return *now; });
  shot.window.pageStack()->push(page);
  *now += minutes{7} + seconds{18};
  page->catchUp();
  saveEverySize(shot, QStringLiteral("timer-running"));
  page->togglePause();
  saveEverySize(shot, QStringLiteral("timer-paused"));
  // The clock did not move during the pause, so the timer resumes at the same 7:18.
  page->togglePause();
  *now =
      platform::SuspendAwareClock::time_point{} + minutes{shot.scope.state().settings().sessionMinutes - 5};
  // The clock was set from its starting point, not advanced from 7:18: with 50 session minutes it
  // reads 45:00, five before the end.
  page->catchUp();
  saveEverySize(shot, QStringLiteral("timer-warning"));
  closeMessages(shot);
  shot.window.pageStack()->pop();
}

}  // namespace orvane::gallery
