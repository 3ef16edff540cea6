// The settings page at full length (over capacity, with room, and without a notification service)
// and the questions it asks before importing a backup and before deleting everything, the last also
// with the focus on its destructive answer.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QScrollArea>
#include <QStackedWidget>

#include "app/app_root.h"
#include "gallery_shot.h"
#include "i18n/app_localizations.h"
#include "screens/shell/home_shell.h"
#include "state/app_state.h"
#include "sync/calendar_sync_control.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/confirm_dialog.h"

namespace orvane::gallery {
namespace {

// The whole scrolling column, not only the part the window shows.
void saveFullPage(const GalleryShot& shot, const QString& view, const WindowSize& size) {
  // The size and page are set and settled first, because the height below is measured from the
  // laid-out width.
  shot.resize(size);
  shot.window.shell()->select(ui::Destination::settings);
  GalleryShot::settle();
  auto* scroll = shot.window.findChild<QScrollArea*>(QStringLiteral("settingsScroll"));
  QWidget* content = scroll->widget();
  // heightForWidth gives -1 when the layout's height does not depend on its width; the size hint
  // then wins the max below.
  const int height = content->heightForWidth(content->width());
  content->resize(content->width(), std::max(height, content->sizeHint().height()));
  shot.save(*content, shot.fileName(view, size.name));
  // Takes the content's size back from the manual resize above. Setting true alone would change
  // nothing, as it is already true, so it is turned off first.
  scroll->setWidgetResizable(false);
  scroll->setWidgetResizable(true);
}

// The account as the card sees it, fixed for the picture.
class ShownCalendarSync : public CalendarSyncControl {
 public:
  const CalendarSyncStatus& status() const override { return status_; }
  void connectAccount(const std::string&, const std::string&, const std::string&) override {}
  void chooseCalendar(std::optional<std::size_t>) override {}
  void givePassword(const std::string&) override {}
  void syncNow() override {}
  void disconnectAccount() override {}

  CalendarSyncStatus status_;
};

// The calendar account card alone: not connected, choosing among the calendars found, then connected
// with changes waiting on a server that cannot be reached.
void saveCalendarAccountViews(const GalleryShot& shot) {
  ShownCalendarSync control;
  shot.scope.services().setCalendarSync(&control);
  shot.window.shell()->select(ui::Destination::settings);
  const auto save = [&](const QString& view, const WindowSize& size = kWindowSizes[0]) {
    Q_EMIT shot.scope.services().calendarSyncChanged();
    GalleryShot::settle();
    QWidget* card = shot.window.findChild<QWidget*>(QStringLiteral("calendarConnect"))->parentWidget();
    shot.save(*card, shot.fileName(view, size.name));
  };
  shot.resize(kWindowSizes[0]);
  save(QStringLiteral("settings-calendar-account-new"));
  control.status_.offeredCalendars = std::vector<std::string>{"Personal", "Work"};
  save(QStringLiteral("settings-calendar-account-choice"));
  control.status_.offeredCalendars.reset();
  control.status_.account = SyncAccount{"https://cloud.example.org/remote.php/dav/",
                                        "maria",
                                        "https://cloud.example.org/cal/",
                                        "Orvane Study",
                                        toDateText(shot.scope.state().now() - std::chrono::minutes{20}),
                                        false,
                                        std::nullopt};
  control.status_.waiting = 4;
  control.status_.fault = SyncError(SyncProblem::unreachable, "Could not connect to server");
  save(QStringLiteral("settings-calendar-account-waiting"));
  // After a round that took in what the phone changed, as the card shows it after a restart too.
  RoundReport report;
  report.sent = 3;
  report.received.count(ReceivedKind::sessionMoved);
  report.received.count(ReceivedKind::sessionResized);
  report.received.count(ReceivedKind::taskDone);
  report.received.notes.push_back({ReceivedNoteReason::intoThePast, "Biology · Cells", {}});
  control.status_.account->lastReport = report;
  control.status_.waiting = 0;
  control.status_.fault.reset();
  save(QStringLiteral("settings-calendar-account-report"));
  shot.resize(kWindowSizes[1]);
  save(QStringLiteral("settings-calendar-account-report"), kWindowSizes[1]);
  shot.resize(kWindowSizes[0]);
  shot.scope.services().setCalendarSync(nullptr);
  Q_EMIT shot.scope.services().calendarSyncChanged();
}

}  // namespace

void renderSettingsViews(const GalleryShot& shot) {
  saveCalendarAccountViews(shot);
  AppState& state = shot.scope.state();
  const Availability demo = state.availability();
  for (const WindowSize& size : kWindowSizes)
    saveFullPage(shot, QStringLiteral("settings-over-capacity"), size);

  state.setAvailability(Availability({{1, 180}, {2, 180}, {3, 180}, {4, 180}, {5, 180}, {6, 120}}));
  for (const WindowSize& size : kWindowSizes) saveFullPage(shot, QStringLiteral("settings-room"), size);
  state.setAvailability(demo);

  shot.scope.services().setNotificationsAvailable(false);
  state.setNotificationsEnabled(false);
  saveFullPage(shot, QStringLiteral("settings-notifications-off"), kWindowSizes[0]);
  state.setNotificationsEnabled(true);
  shot.scope.services().setNotificationsAvailable(true);

  AppScope& scope = shot.scope;
  QWidget* page = shot.window.shell()->page(ui::Destination::settings);
  const std::string counts =
      thisWillReplaceAllCurrentDataOn(shot.scope.texts(), static_cast<std::int64_t>(state.courses()->size()),
                                      static_cast<std::int64_t>(state.sessions()->size()));
  shot.saveQuestion(QStringLiteral("settings-import-dialog"), [&] {
    ui::confirmDestructive(scope, page, scope.i18n("Import this backup?"), QString::fromStdString(counts),
                           scope.i18n("Replace current data"));
  });
  const auto askToDelete = [&] {
    ui::confirmDestructive(
        scope, page, scope.i18n("Delete ALL data?"),
        scope.i18n("Every course, exam, topic and session will be removed from this device."),
        scope.i18n("Delete everything"));
  };
  shot.saveQuestion(QStringLiteral("settings-delete-dialog"), askToDelete);
  // Tabbed from the safe answer to the destructive one.
  shot.saveQuestion(QStringLiteral("settings-delete-dialog-focused"), askToDelete, [](QDialog& dialog) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(dialog.focusWidget(), &tab);
  });
  shot.window.shell()->select(ui::Destination::dashboard);
}

}  // namespace orvane::gallery
