/*
 * Drives DBusNotifications against a fake notification server on a private D-Bus daemon, both
 * directly and behind NotificationService. One daemon serves the whole suite, while each test
 * makes its own client and, where it needs one, its own server. Time is a field of the fixture: a
 * test schedules relative to it, then either ticks it and lets the client's timer fire, or jumps
 * it and emits the wall-clock signal. Results are read back from what the server recorded, after
 * waiting for arrivals or after a round trip that brings pending signals over.
 */
#include "platform/dbus_notifications.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QDBusMessage>
#include <QFile>
#include <QTest>
#include <QUrl>
#include <fstream>

#include "models/errors.h"
#include "platform/fake_notification_server.h"
#include "platform/painted_notification_artwork.h"
#include "platform/private_session_bus.h"
#include "platform/wall_clock_watch.h"
#include "reminders/captured_stderr.h"
#include "reminders/notification_service.h"
#include "reminders/reminder_texts.h"
#include "state/clock.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using namespace std::chrono;
using platform::DBusNotifications;
using testing::CapturedStderr;
using ::testing::ElementsAre;
using testing::FakeNotificationServer;
using ::testing::IsEmpty;
using testing::PrivateSessionBus;

constexpr int kArrivalTimeoutMs = 10'000;  // generous: the machine may be busy

// The cast is explicit because system_clock may tick finer than a microsecond, and chrono refuses
// an implicit conversion that loses precision.
Instant instantNow() {
  return time_point_cast<microseconds>(system_clock::now());
}

// A reminder of an event an hour after its moment, unless told otherwise.
Reminder reminder(NotificationId id, const std::string& title, Instant at,
                  std::optional<Instant> eventAt = std::nullopt) {
  return {{id, title, ""}, at, eventAt.value_or(at + hours{1})};
}

class DBusNotificationsTest : public ::testing::Test {
 protected:
  // The tests take turns on this daemon under the same bus names, so each must have left the bus
  // before the next one starts.
  static void SetUpTestSuite() { bus = new PrivateSessionBus; }
  static void TearDownTestSuite() { delete bus; }

  // The client goes before the connection it uses. Closing that connection matters because
  // connectToBus hands back the existing connection when the name is already registered, so the
  // next test would inherit this one's. The server is a member and goes last, with the fixture.
  void TearDown() override {
    notifications.reset();
    QDBusConnection::disconnectFromBus(kClientName);
  }

  void startServer() { server = std::make_unique<FakeNotificationServer>(bus->address()); }

  // On a clock of the test's own, which moves only when told.
  std::unique_ptr<DBusNotifications> connect() {
    // The lambda reads `now` through the fixture on each call, so a later tick() is seen at once,
    // and the client must not outlive the fixture. The cast drops the microseconds: a moment
    // 123.456 ms past some second reads as 123, and after tick(1 ms) as 124.
    auto client = std::make_unique<DBusNotifications>(
        QDBusConnection::connectToBus(bus->address(), kClientName),
        [this] { return duration_cast<milliseconds>(now.time_since_epoch()).count(); });
    client->initialise();
    return client;
  }
  // Time passing: a reminder scheduled a millisecond ahead comes on its own timer once its moment is past.
  void tick(milliseconds step) { now += step; }
  // The wall clock jumping (a resume from suspend, the clock set, a new zone): the wait is re-planned.
  void jumpBy(minutes step) {
    // The clock moves before the signal goes out, so a slot run directly by the emission already
    // reads the new time.
    now += step;
    Q_EMIT platform::WallClockWatch::instance().jumped();
  }

  // Waits until the server has received `count` notifications; false when they do not come.
  bool waitForNotified(std::size_t count) {
    // qWaitFor runs the event loop between checks, which the client's timers need in order to
    // fire, and returns as soon as the count is reached. More notifications than `count` also
    // pass, so tests that need an exact number assert it afterwards.
    return QTest::qWaitFor([&] { return server->notified().size() >= count; }, kArrivalTimeoutMs);
  }

  // A round trip to the server: its signals sent before have then reached this side's event queue.
  void settle() {
    // Looks up the client's own connection by name, so that the reply travels the same way as the
    // signals and cannot overtake them. The blocking call leaves those signals queued;
    // processEvents then delivers them.
    QDBusConnection(kClientName)
        .call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("GetServerInformation")));
    QCoreApplication::processEvents();
  }

  static inline PrivateSessionBus* bus = nullptr;
  // connect(), settle() and TearDown() must agree on this name, or the round trip would go out on
  // a different connection from the client's.
  static inline const QString kClientName = QStringLiteral("orvane-client");
  // Null until startServer(); waitForNotified() dereferences it, so it may be called only after
  // that.
  std::unique_ptr<FakeNotificationServer> server;
  std::unique_ptr<DBusNotifications> notifications;
  Instant now = instantNow();
};

// The same client is asked twice, so its answer cannot be settled once at connection: it has to
// turn true when a server appears later.
TEST_F(DBusNotificationsTest, PermissionIsGrantedOnlyWhileAServerAnswers) {
  notifications = connect();
  EXPECT_FALSE(notifications->requestPermission());

  startServer();
  EXPECT_TRUE(notifications->requestPermission());
}

// The first client has no bus, as its socket path does not exist; the second reaches the bus, but
// nobody there owns the notification name. Both log to the same capture in that order, so the
// start of the text belongs to the first and the end to the second.
TEST_F(DBusNotificationsTest, WithoutABusOrAServerTheServiceIsAbsentAndSaysWhy) {
  CapturedStderr log;
  const auto withoutBus = NotificationService::init(
      std::make_unique<DBusNotifications>(QDBusConnection::connectToBus(
          QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("orvane-none"))),
      std::make_unique<platform::PaintedNotificationArtwork>("/nonexistent"));
  const auto withoutServer = NotificationService::init(
      std::make_unique<DBusNotifications>(QDBusConnection::connectToBus(bus->address(), kClientName)),
      std::make_unique<platform::PaintedNotificationArtwork>("/nonexistent"));
  // Only this connection needs closing here; TearDown() closes the one under kClientName.
  QDBusConnection::disconnectFromBus(QStringLiteral("orvane-none"));

  EXPECT_EQ(withoutBus, nullptr);
  EXPECT_EQ(withoutServer, nullptr);
  EXPECT_THAT(log.text(), ::testing::StartsWith("[notif] init failed: No D-Bus session bus: "));
  EXPECT_THAT(log.text(), ::testing::EndsWith("\n[notif] No desktop notification server answered — banners "
                                              "will not appear; in-app alerts are used instead.\n"));
}

// The first two calls share an identifier, so the second must carry the id the server answered to
// the first. The first and third have nothing to replace, which the protocol writes as 0.
TEST_F(DBusNotificationsTest, ShowSendsTheNotificationAndReplacesTheOneShownUnderTheSameIdentifier) {
  startServer();
  notifications = connect();

  notifications->show({kImmediateNotificationId, "5 min left", "Next: Physics"},
                      std::filesystem::path("/data/orvane study/orvane-notification.png"));
  notifications->show({kImmediateNotificationId, "1 min left", ""}, std::nullopt);
  notifications->show({7, "Study time: Algebra", "50 min session starts at 6:00 PM"}, std::nullopt);

  const auto notified = server->notified();
  ASSERT_EQ(notified.size(), 3u);
  EXPECT_EQ(notified[0].appName, QStringLiteral("Orvane Study"));
  EXPECT_EQ(notified[0].summary, QStringLiteral("5 min left"));
  EXPECT_EQ(notified[0].body, QStringLiteral("Next: Physics"));
  EXPECT_EQ(notified[0].replacesId, 0u);
  // The hint carries a file URL, not a plain path, so the space in the directory name becomes %20.
  EXPECT_EQ(notified[0].hints.value(QStringLiteral("image-path")).toString(),
            QStringLiteral("file:///data/orvane%20study/orvane-notification.png"));
  // In the notification protocol, -1 leaves the time on screen to the server.
  EXPECT_EQ(notified[0].expireTimeout, -1);
  EXPECT_EQ(notified[1].replacesId, notified[0].id);
  EXPECT_FALSE(notified[1].hints.contains(QStringLiteral("image-path")));
  EXPECT_EQ(notified[2].replacesId, 0u);
}

TEST_F(DBusNotificationsTest, NotificationDismissedByTheUserIsNotReplacedButShownAfresh) {
  startServer();
  notifications = connect();
  notifications->show({kImmediateNotificationId, "5 min left", ""}, std::nullopt);
  server->dismiss(server->notified().at(0).id);
  // Without this round trip the closing signal might still be on its way, and the client would
  // name the dismissed notification as the one to replace.
  settle();

  notifications->show({kImmediateNotificationId, "1 min left", ""}, std::nullopt);

  EXPECT_EQ(server->notified().at(1).replacesId, 0u);
}

TEST_F(DBusNotificationsTest, ShowWithoutAServerRaises) {
  notifications = connect();

  EXPECT_THROW(notifications->show({1, "Title", ""}, std::nullopt), std::runtime_error);
}

TEST_F(DBusNotificationsTest, ScheduledReminderArrivesAtItsMomentAndLaterOnesKeepWaiting) {
  startServer();
  notifications = connect();

  notifications->schedule(reminder(2, "Later", now + hours{1}));
  notifications->schedule({{1, "Study time: Algebra", "50 min session starts at 6:00 PM"},
                           now + milliseconds{1},
                           now + minutes{10}});
  // The clock lands exactly on the first reminder's moment, which already counts as due; the other
  // one is still an hour off.
  tick(milliseconds{1});
  ASSERT_TRUE(waitForNotified(1));
  // One more pass of the event loop gives the later reminder a chance to show up wrongly before
  // the count is checked.
  QCoreApplication::processEvents();

  const auto notified = server->notified();
  ASSERT_EQ(notified.size(), 1u);
  EXPECT_EQ(notified[0].summary, QStringLiteral("Study time: Algebra"));
  EXPECT_EQ(notified[0].body, QStringLiteral("50 min session starts at 6:00 PM"));
  EXPECT_EQ(notified[0].appName, QStringLiteral("Orvane Study"));
}

// The clock passes both moments, 1 ms and 2 ms, before the event loop runs. Had the first reminder
// stayed in place it would be due as well, so "New" arriving first shows that it was replaced.
TEST_F(DBusNotificationsTest, SchedulingUnderAnIdentifierInUseReplacesTheWaitingReminder) {
  startServer();
  notifications = connect();

  notifications->schedule(reminder(1, "Old", now + milliseconds{1}));
  notifications->schedule(reminder(1, "New", now + milliseconds{2}));
  tick(milliseconds{2});
  ASSERT_TRUE(waitForNotified(1));

  EXPECT_EQ(server->notified().at(0).summary, QStringLiteral("New"));
}

// The limit is strict: a reminder for exactly `now` is refused like one a minute past. The marker,
// 1 ms ahead, is accepted, and its arriving first shows that the refused ones left nothing
// waiting.
TEST_F(DBusNotificationsTest, MomentsNotAheadAreRefused) {
  startServer();
  notifications = connect();

  EXPECT_THROW(notifications->schedule(reminder(1, "Past", now - minutes{1})), ArgumentError);
  EXPECT_THROW(notifications->schedule(reminder(2, "Now", now)), ArgumentError);
  notifications->schedule(reminder(3, "Marker", now + milliseconds{1}));
  tick(milliseconds{1});
  ASSERT_TRUE(waitForNotified(1));
  EXPECT_EQ(server->notified().at(0).summary, QStringLiteral("Marker"));
}

TEST_F(DBusNotificationsTest, CancelAllDropsWaitingRemindersAndClosesWhatIsShown) {
  startServer();
  notifications = connect();
  notifications->show({kImmediateNotificationId, "5 min left", ""}, std::nullopt);
  notifications->schedule(reminder(1, "Cancelled", now + milliseconds{1}));

  notifications->cancelAll();
  // Anything still waiting would arrive before this one.
  notifications->schedule(reminder(2, "Marker", now + milliseconds{2}));
  tick(milliseconds{2});
  // Two, because the notification shown before cancelAll() is already the first in the server's
  // record.
  ASSERT_TRUE(waitForNotified(2));

  const auto notified = server->notified();
  EXPECT_EQ(notified.at(1).summary, QStringLiteral("Marker"));
  // Polls for the close request instead of assuming it was recorded by the time the marker was.
  // The id compared next is the server's, not the identifier the test passed to show().
  EXPECT_TRUE(QTest::qWaitFor([&] { return !server->closed().empty(); }, kArrivalTimeoutMs));
  EXPECT_THAT(server->closed(), ElementsAre(notified.at(0).id));
}

// The jump to 45 minutes passes the first reminder at 30 minutes but not the second at 3 hours.
// The first one's event lies at 30 + 60 = 90 minutes, still ahead, so it is worth showing late.
TEST_F(DBusNotificationsTest, AfterAJumpWhatIsDueComesAtOnceAndTheRestKeepsWaiting) {
  startServer();
  notifications = connect();
  notifications->schedule(reminder(1, "Study time: Algebra", now + minutes{30}));
  notifications->schedule(reminder(2, "Study time: Physics", now + hours{3}));

  jumpBy(minutes{45});

  ASSERT_TRUE(waitForNotified(1));
  settle();
  const auto notified = server->notified();
  ASSERT_EQ(notified.size(), 1u);
  EXPECT_EQ(notified[0].summary, QStringLiteral("Study time: Algebra"));
}

// At minute 20, reminder 1 is dropped because its event began at 15, and reminder 2 is shown
// because its event is at 40. Reminders 3 and 4 fall on the event itself: 3 is 18 minutes late and
// dropped, while 4 is only 30 seconds late and still shown, though its event is no longer ahead.
TEST_F(DBusNotificationsTest, AReminderMissedInSuspendIsShownOnlyWhileItsEventIsAhead) {
  startServer();
  notifications = connect();
  const Instant start = now;
  notifications->schedule(reminder(1, "Session begun", start + minutes{5}, start + minutes{15}));
  notifications->schedule(reminder(2, "Session ahead", start + minutes{10}, start + minutes{40}));
  notifications->schedule(reminder(3, "Due now, long ago", start + minutes{2}, start + minutes{2}));
  notifications->schedule(
      reminder(4, "Due now, just", start + minutes{19} + seconds{30}, start + minutes{19} + seconds{30}));

  jumpBy(minutes{20});

  ASSERT_TRUE(waitForNotified(2));
  settle();
  std::vector<QString> summaries;
  for (const auto& n : server->notified()) summaries.push_back(n.summary);
  // ElementsAre checks the order too: the reminder of minute 10 comes before the one of 19:30.
  EXPECT_THAT(summaries, ElementsAre(QStringLiteral("Session ahead"), QStringLiteral("Due now, just")));
}

TEST_F(DBusNotificationsTest, AClickOnAShownNotificationAsksForTheWindow) {
  startServer();
  notifications = connect();
  int activations = 0;
  QObject::connect(notifications.get(), &DBusNotifications::activated, [&] { ++activations; });
  notifications->show({7, "Study time: Algebra", ""}, std::nullopt);
  const auto shown = server->notified().at(0);
  // The protocol reserves the key "default" for a click on the notification itself, so it must be
  // offered for clicks to be reported.
  EXPECT_EQ(shown.actions.value(0), QStringLiteral("default"));

  server->click(shown.id);
  // Signals on the bus can reach every listener, so the client has to compare the id with those it
  // was given; this one was not.
  server->click(shown.id + 100);  // another program's
  settle();

  EXPECT_EQ(activations, 1);
}

TEST_F(DBusNotificationsTest, ShowNowOfTheServiceReachesTheServerWithItsPicture) {
  startServer();
  testing::TempDir dir;
  auto service = NotificationService::init(
      connect(), std::make_unique<platform::PaintedNotificationArtwork>(dir.path()));
  ASSERT_NE(service, nullptr);

  service->showNow("5 min left", "Next: Physics",
                   {"Emerald", 0xFF3DDC84, 0xFF262C28, 0xFFE1E3E1, "Nunito Sans"});

  const auto notified = server->notified();
  ASSERT_EQ(notified.size(), 1u);
  const QString picture = QString::fromStdString((dir.path() / "orvane-notification.png").string());
  // The expected URL is built from the real path, so characters of the temporary directory's name
  // that need encoding are encoded here as well.
  EXPECT_EQ(notified[0].hints.value(QStringLiteral("image-path")).toString(),
            QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded));
  EXPECT_TRUE(QFile::exists(picture));
}

TEST_F(DBusNotificationsTest, ShowNowWithAnUnwritableDirectoryShowsWithoutAPictureAndLogs) {
  startServer();
  testing::TempDir dir;
  // A regular file in the directory's place makes writing fail for any user, even root, whom
  // permission bits would not stop.
  const std::filesystem::path notADirectory = dir.path() / "file";
  std::ofstream(notADirectory) << "x";
  auto service = NotificationService::init(
      connect(), std::make_unique<platform::PaintedNotificationArtwork>(notADirectory));
  ASSERT_NE(service, nullptr);
  // Capturing starts after init(), so the text begins with what showNow() logs.
  CapturedStderr log;

  service->showNow("5 min left", "", {"Emerald", 0xFF3DDC84, 0xFF262C28, 0xFFE1E3E1, "Nunito Sans"});

  ASSERT_EQ(server->notified().size(), 1u);
  EXPECT_FALSE(server->notified()[0].hints.contains(QStringLiteral("image-path")));
  EXPECT_THAT(log.text(), ::testing::StartsWith("[notif] Could not render the notification artwork: "));
}

TEST_F(DBusNotificationsTest, SyncedReminderReachesTheBusInSpanishAtItsMoment) {
  startServer();
  // The service's clock and the client's both read `now`, so the moment the service plans and the
  // one the client waits for are on the same time line.
  auto service =
      NotificationService::init(connect(), std::make_unique<platform::PaintedNotificationArtwork>("/"),
                                [this] { return localTimeOf(now); });
  ASSERT_NE(service, nullptr);
  PlannerTask task;
  task.id = 3;
  task.title = "Entrega de física";
  // With a reminder one minute before, due in 1 min + 1 ms puts the reminder 1 ms ahead: late
  // enough to be accepted, and reached by the single tick below.
  task.dueAt = localTimeOf(now) + minutes{1} + milliseconds{1};
  task.reminderMinutesBefore = 1;

  service->setLanguage("es");
  service->syncSchedule({}, {}, PlannerSettings::defaults(), {task});
  tick(milliseconds{1});
  ASSERT_TRUE(waitForNotified(1));

  const auto notified = server->notified();
  EXPECT_EQ(notified[0].summary, QStringLiteral("Tarea pendiente: Entrega de física"));
  // The date text comes from formatDue itself, so this checks the words around it and the
  // language, not the date format.
  EXPECT_EQ(notified[0].body.toStdString(), "Vence " + formatDue(LocalizedFormatting("es"), task.dueAt));
}

}  // namespace
}  // namespace orvane
