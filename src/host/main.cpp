// The program the user starts: brings the core up in its fixed order, then shows the main window.
// A failed step shows what failed and where the data lives, and ends the program without a window
// that could pass for an empty planner. What the first frame does not show (the desktop's
// notification service and the reminders, the watches of outside changes) starts once it is on screen.

#include <sys/stat.h>
#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QMessageBox>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string_view>

#include "app/app_root.h"
#include "app/calendar_sync_runner.h"
#include "app/live_calendar_file.h"
#include "app/outside_change_follower.h"
#include "app/qt_behaviour.h"
#include "host/background_load.h"
#include "host/startup_failure.h"
#include "platform/dbus_notifications.h"
#include "platform/desktop_clock.h"
#include "platform/first_frame_probe.h"
#include "platform/painted_notification_artwork.h"
#include "platform/program_clock.h"
#include "platform/single_instance.h"
#include "platform/startup_trace.h"
#include "platform/system_color_scheme.h"
#include "platform/utf8.h"
#include "platform/window_reminder_duty.h"
#include "project_version.h"
#include "reminders/notification_service.h"
#include "reminders/reminder_gate.h"
#include "state/app_state.h"
#include "state/json_file_preference_store.h"
#include "storage/app_database.h"
#include "storage/data_directory.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/embedded_assets.h"

namespace {

int reportStartupFailure(orvane::StartupStep step, const std::exception& error,
                         const std::filesystem::path& dataDir) {
  QMessageBox::critical(nullptr, QApplication::applicationDisplayName(),
                        orvane::fromUtf8(orvane::startupFailureText(step, error, dataDir)));
  return 1;
}

// The program that has the data directory took no request to show its window: hung, or ending.
// Said on standard error too, for a start from a terminal or a script that sees no dialog.
int reportSilentFirstInstance(const std::filesystem::path& dataDir) {
  const std::string text = orvane::silentFirstInstanceText(dataDir);
  std::fprintf(stderr, "%s\n", text.c_str());
  QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), orvane::fromUtf8(text));
  return 1;
}

// The window's size and position between runs; not part of the planner's data or its backup.
class WindowPlacement {
 public:
  explicit WindowPlacement(const std::filesystem::path& dataDir)
      : settings_(orvane::fromUtf8((dataDir / "window.ini").string()), QSettings::IniFormat) {}
  void restore(QWidget& window) {
    if (!window.restoreGeometry(settings_.value(QStringLiteral("geometry")).toByteArray()))
      window.resize(1280, 800);
  }
  void save(const QWidget& window) { settings_.setValue(QStringLiteral("geometry"), window.saveGeometry()); }

 private:
  QSettings settings_;
};

// The services the window can do without for its first frame, in the order they start after it.
struct DeferredServices {
  std::unique_ptr<orvane::NotificationService> reminders;
  std::unique_ptr<orvane::ReminderGate> reminderGate;

  void start(orvane::AppState& state, orvane::AppScope& scope, orvane::PreferenceStore& preferences,
             const std::filesystem::path& dataDir, QWidget& window) {
    using orvane::platform::startupMark;
    // Absent, after a "[notif]" line, when the desktop has no notification server.
    auto backend = std::make_unique<orvane::platform::DBusNotifications>(QDBusConnection::sessionBus(),
                                                                         orvane::platform::programMsecs());
    orvane::platform::DBusNotifications& notifications = *backend;
    reminders = orvane::NotificationService::init(
        std::move(backend), std::make_unique<orvane::platform::PaintedNotificationArtwork>(dataDir),
        orvane::platform::programClock());
    startupMark("notification-service");
    if (reminders) reminders->setDesktopUses24Hour(scope.formatting().desktopUses24Hour());
    scope.services().setNotifications(reminders.get());
    if (reminders) startReminders(state, scope, dataDir, window, notifications);
    startupMark("reminders");
    // Anything another program wrote since the load is taken in at once.
    (new orvane::OutsideChangeFollower(state, dataDir, window))->check();
    startupMark("outside-change-watch");
    new orvane::LiveCalendarFile(scope, dataDir, &window);
    new orvane::CalendarSyncRunner(scope, preferences, dataDir, &window);
    startupMark("calendar-sync");
  }

  // The state's reminders pass through a gate that holds them back while a reminder agent fires them;
  // the window's part in that lives as long as the window.
  void startReminders(orvane::AppState& state, orvane::AppScope& scope, const std::filesystem::path& dataDir,
                      QWidget& window, orvane::platform::DBusNotifications& notifications) {
    reminderGate = std::make_unique<orvane::ReminderGate>(*reminders);
    state.setReminders(reminderGate.get());
    auto* duty = new orvane::platform::WindowReminderDuty(state, *reminderGate, dataDir, &window);
    scope.services().setBackgroundReminders(duty);
    duty->start();
    QObject::connect(&notifications, &orvane::platform::DBusNotifications::activated, &window,
                     [&window] { orvane::platform::bringToFront(window); });
  }
};

// Read before Qt starts, so that it answers without a display.
bool asksForVersion(int argc, char* argv[]) {
  return std::any_of(argv + 1, argv + argc,
                     [](const char* argument) { return std::string_view(argument) == "--version"; });
}

// The names the desktop and the dialogs show.
void nameApplication() {
  QApplication::setApplicationName(QStringLiteral("Orvane Study"));
  QApplication::setApplicationDisplayName(QStringLiteral("Orvane Study"));
  QApplication::setApplicationVersion(orvane::fromUtf8(std::string(orvane::kProjectVersion)));
  // The application id: the desktop entry's name, and the window's app id on Wayland.
  QApplication::setDesktopFileName(QStringLiteral("io.orvane.Study"));
}

// The data directory, or what kept it from being found: told once Qt can show a dialog.
struct DataPlace {
  std::filesystem::path directory;
  std::exception_ptr notFound;
};

DataPlace findDataPlace() {
  DataPlace place;
  try {
    place.directory = orvane::defaultDataDirectory();
  } catch (...) {
    place.notFound = std::current_exception();
  }
  return place;
}

int reportNoDataPlace(const DataPlace& place) {
  try {
    std::rethrow_exception(place.notFound);
  } catch (const std::exception& error) {
    return reportStartupFailure(orvane::StartupStep::findDataDirectory, error, place.directory);
  }
}

// One window per data directory: two would each keep their own copy of the data in memory. Empty
// when this program may go on; otherwise what it ends with.
std::optional<int> endUnlessFirst(orvane::platform::SingleInstance& instance,
                                  const std::filesystem::path& dataDir) {
  using Claim = orvane::platform::SingleInstance::Claim;
  const Claim claim = instance.claim();
  if (claim == Claim::raisedOther) return 0;
  if (claim == Claim::otherSilent) return reportSilentFirstInstance(dataDir);
  return std::nullopt;
}

// The loaded data, or null once its failure is shown.
orvane::BackgroundLoad::Loaded* waitForData(orvane::BackgroundLoad& load,
                                            const std::filesystem::path& dataDir) {
  try {
    return &load.wait();
  } catch (const std::exception& error) {
    const bool opening = load.failedStep() == orvane::BackgroundLoad::Step::openDatabase;
    reportStartupFailure(opening ? orvane::StartupStep::openDatabase : orvane::StartupStep::readData, error,
                         dataDir);
    return nullptr;
  }
}

// The window over the loaded data until it is closed; the services it can do without start once its
// first frame is on screen.
int runWindow(orvane::BackgroundLoad::Loaded& loaded, orvane::platform::SingleInstance& instance,
              const std::filesystem::path& dataDir, DeferredServices& services) {
  orvane::platform::SystemColorScheme systemScheme;
  orvane::platform::startupMark("colour-scheme");
  orvane::AppState& state = *loaded.state;
  loaded.formatting->setDesktopUses24Hour(orvane::platform::desktopUses24HourClock());
  orvane::AppScope scope(state, std::move(*loaded.formatting), dataDir);
  orvane::AppRoot window(scope, systemScheme);
  orvane::platform::startupMark("window");
  instance.raiseOnRequest(window);
  WindowPlacement placement(dataDir);
  placement.restore(window);
  QObject::connect(qApp, &QApplication::aboutToQuit, &window, [&] { placement.save(window); });
  const bool quitAfterFirstFrame =
      QApplication::arguments().contains(QStringLiteral("--quit-after-first-frame"));
  orvane::platform::afterFirstFrame(window, [&] {
    if (quitAfterFirstFrame) orvane::platform::printMoment("first-frame");
    // For the window manager's frame and task list, drawn from the SVG at four sizes: none of it is
    // in the window's own first frame.
    window.setWindowIcon(QIcon(QStringLiteral(":/icons/orvane-study.svg")));
    services.start(state, scope, *loaded.preferences, dataDir, window);
    if (!quitAfterFirstFrame) return;
    orvane::platform::printMoment("interactive");
    QApplication::quit();
  });
  window.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  orvane::platform::noteMainEntered();
  // Everything written here (the data, the window's place, exported files) is the student's own.
  ::umask(077);
  if (asksForVersion(argc, argv)) {
    std::cout << "Orvane Study " << orvane::kProjectVersion << '\n';
    return 0;
  }
  // Outlives the state, which keeps a pointer to the reminder service.
  DeferredServices services;
  const DataPlace place = findDataPlace();
  // Read on a thread of its own while Qt starts on this one.
  std::optional<orvane::BackgroundLoad> load;
  if (!place.notFound) load.emplace(place.directory);

  QApplication app(argc, argv);
  if (QApplication::arguments().contains(QStringLiteral("--startup-trace")))
    orvane::platform::enableStartupTrace();
  orvane::platform::startupMark("qt");
  nameApplication();
  orvane::installQtBehaviour();
  orvane::ui::loadEmbeddedFonts();
  orvane::platform::startupMark("fonts");
  if (place.notFound) return reportNoDataPlace(place);

  orvane::platform::SingleInstance instance(place.directory);
  if (const std::optional<int> ended = endUnlessFirst(instance, place.directory)) return *ended;
  orvane::platform::startupMark("single-instance");
  orvane::BackgroundLoad::Loaded* loaded = waitForData(*load, place.directory);
  if (!loaded) return 1;
  orvane::platform::startupMark("load");
  return runWindow(*loaded, instance, place.directory, services);
}
