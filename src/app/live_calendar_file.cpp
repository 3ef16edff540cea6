#include "app/live_calendar_file.h"

#include <exception>
#include <utility>

#include "calendar_files/calendar_file.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"

namespace orvane {
namespace {

// Long enough that a burst of changes (a plan, a drag across the week) writes once.
constexpr int kDelayMilliseconds = 1500;

}  // namespace

LiveCalendarFile::LiveCalendarFile(AppScope& scope, std::filesystem::path dataDir, QObject* parent)
    : QObject(parent), scope_(scope), dataDir_(std::move(dataDir)) {
  pool_.setMaxThreadCount(1);
  debounce_.setSingleShot(true);
  debounce_.setInterval(kDelayMilliseconds);
  connect(&debounce_, &QTimer::timeout, this, &LiveCalendarFile::write);
  connect(&scope_, &AppScope::changed, this, &LiveCalendarFile::onChanged);
  onChanged();
}

void LiveCalendarFile::onChanged() {
  if (!scope_.state().calendarFileEnabled()) return debounce_.stop();
  if (writing_)
    changedWhileWriting_ = true;
  else
    debounce_.start();
}

void LiveCalendarFile::write() {
  const AppState& state = scope_.state();
  if (!state.calendarFileEnabled()) return;
  // A snapshot taken here: the lists it shares are never changed, only replaced.
  CalendarContent content = calendarContentOf(state);
  const LocalDateTime now = state.now();
  const std::filesystem::path file = liveCalendarFile(dataDir_, state.calendarFilePath());
  writing_ = true;
  pool_.start([this, content = std::move(content), now, file, dir = dataDir_] {
    QString error;
    try {
      writeCalendarFile(content, now, dir, file);
    } catch (const std::exception& failure) {
      error = QString::fromStdString(failure.what());
    }
    // Back on the window's thread; this object outlives the write (its pool waits for it).
    QMetaObject::invokeMethod(
        this, [this, error] { onWritten(error); }, Qt::QueuedConnection);
  });
}

void LiveCalendarFile::onWritten(const QString& error) {
  writing_ = false;
  // A failure is told once, not again at every change while it lasts.
  if (!error.isEmpty() && error != lastError_)
    scope_.services().showMessage(scope_.i18n("Could not update the calendar file: ") + error);
  lastError_ = error;
  if (std::exchange(changedWhileWriting_, false)) debounce_.start();
  Q_EMIT written();
}

}  // namespace orvane
