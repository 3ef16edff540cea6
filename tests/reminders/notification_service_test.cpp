/*
 * Drives NotificationService through recording fakes for the desktop notifications and the
 * artwork, with a clock the tests set. Most tests pass sessions and tasks through sync() and then
 * read what reached the fake: notifications->scheduled holds the reminders, notifications->calls
 * the order of the calls. The lead before an event comes from the settings for sessions and from
 * each task itself. Failures are expected as "[notif]" lines on std::cerr rather than exceptions,
 * so those tests hold a CapturedStderr around the call. A separate parameterised fixture covers
 * init, which gives either a service or null.
 */
#include "reminders/notification_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "reminders/captured_stderr.h"
#include "reminders/recording_notifications.h"
#include "support/records.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::CapturedStderr;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::kToday;
using testing::makeCourse;
using testing::makeSession;
using testing::makeTask;
using testing::RecordingArtwork;
using testing::RecordingNotifications;

// Friday 7 March 2025 at 14:00, as the expected texts show. Session starts are minutes from
// midnight, so 14 * 60 is this very moment.
const LocalDateTime kNow = kToday + hours{14};

class NotificationServiceTest : public ::testing::Test {
 protected:
  NotificationServiceTest() {
    auto fakeNotifications = std::make_unique<RecordingNotifications>();
    auto fakeArtwork = std::make_unique<RecordingArtwork>();
    // Taken before the fakes are moved into the service, which owns them from then on. Both raw
    // pointers are valid only while service lives.
    notifications = fakeNotifications.get();
    artwork = fakeArtwork.get();
    // The clock captures this and reads the member now at every call, so a test moves time by
    // assigning to now before it syncs.
    service = std::make_unique<NotificationService>(std::move(fakeNotifications), std::move(fakeArtwork),
                                                    [this] { return now; });
  }

  // Uses courses and settings as they stand at the call, so a test changes them first.
  void sync(const std::vector<StudySession>& sessions, const std::vector<PlannerTask>& tasks = {}) {
    service->syncSchedule(sessions, courses, settings, tasks);
  }

  // startMinute counts from midnight of day. The length is fixed at 50 minutes because the
  // expected bodies spell it out.
  static StudySession sessionAt(std::int64_t id, std::int64_t startMinute, CalendarDay day = kToday,
                                std::int64_t courseId = 1) {
    StudySession s = makeSession(courseId, day, startMinute, SessionStatus::planned, id);
    s.durationMinutes = 50;
    return s;
  }

  // A minutesBefore of nullopt means the task has no reminder, while 0 means a reminder at the due
  // time itself.
  static PlannerTask taskDue(std::int64_t id, LocalDateTime dueAt,
                             std::optional<std::int64_t> minutesBefore) {
    PlannerTask t = makeTask("Lab report", dueAt, id);
    t.reminderMinutesBefore = minutesBefore;
    return t;
  }

  // Keeps the order of scheduling, so ElementsAre on the result checks the order as well as the
  // ids.
  std::vector<NotificationId> scheduledIds() const {
    std::vector<NotificationId> ids;
    for (const auto& s : notifications->scheduled) ids.push_back(s.notification.id);
    return ids;
  }

  LocalDateTime now = kNow;
  // Ids 1 and 2 are the only known courses; a session with another course id, such as 99, has no
  // course to name.
  std::vector<Course> courses{makeCourse("Algebra", 1), makeCourse("Physics", 2)};
  PlannerSettings settings;  // reminders 10 minutes ahead
  RecordingNotifications* notifications;
  RecordingArtwork* artwork;
  std::unique_ptr<NotificationService> service;
};

// 18:00 less the default lead of 10 minutes is 17:50. The body still names the start of the
// session, not the moment of the reminder.
TEST_F(NotificationServiceTest, SessionReminderComesItsLeadBeforeTheStartWithItsTexts) {
  sync({sessionAt(7, 18 * 60)});

  ASSERT_EQ(notifications->scheduled.size(), 1u);
  const auto& reminder = notifications->scheduled[0];
  EXPECT_EQ(reminder.notification.id, 7);
  EXPECT_EQ(reminder.notification.title, "Study time: Algebra");
  EXPECT_EQ(reminder.notification.body, "50 min session starts at 6:00 PM");
  EXPECT_EQ(reminder.at, kToday + hours{17} + minutes{50});
}

// The reminder must lie strictly ahead of now. At 14:00 a session at 14:10 would be reminded at
// 14:00 and gets none, while one at 14:11 is reminded at 14:01.
TEST_F(NotificationServiceTest, SessionWhoseReminderMomentIsNotAheadGetsNone) {
  struct Case {
    std::int64_t startsInMinutes;
    bool scheduled;
  };
  // Each round starts from an empty list, because every sync cancels what the round before
  // scheduled.
  for (const Case c : {Case{5, false}, Case{10, false}, Case{11, true}, Case{-30, false}}) {
    sync({sessionAt(1, 14 * 60 + c.startsInMinutes)});
    EXPECT_EQ(notifications->scheduled.size(), c.scheduled ? 1u : 0u) << "starts in " << c.startsInMinutes;
  }
}

// The session starts at 00:10 tomorrow; 30 minutes earlier is 23:40 today, so the date has to
// change with the time.
TEST_F(NotificationServiceTest, LeadComesFromTheSettingsAndCanReachIntoThePreviousDay) {
  settings = settings.withReminderMinutesBefore(30);
  sync({sessionAt(1, 10, kToday + days{1})});

  ASSERT_EQ(notifications->scheduled.size(), 1u);
  EXPECT_EQ(notifications->scheduled[0].at, kToday + hours{23} + minutes{40});
}

// Course 99 is not in the list. The session is left out without an error, and the one after it is
// still scheduled.
TEST_F(NotificationServiceTest, SessionWithoutItsCourseIsSkipped) {
  sync({sessionAt(1, 16 * 60, kToday, 99), sessionAt(2, 17 * 60, kToday, 2)});

  EXPECT_THAT(scheduledIds(), ElementsAre(2));
  EXPECT_EQ(notifications->scheduled[0].notification.title, "Study time: Physics");
}

TEST_F(NotificationServiceTest, ReviewSessionHasTheReviewTitle) {
  StudySession review = sessionAt(1, 16 * 60);
  review.type = SessionType::review;
  sync({review});

  EXPECT_EQ(notifications->scheduled.at(0).notification.title, "Review time: Algebra");
}

// The two past sessions stand first in the list. If they used up places, the last id scheduled
// would be 30 instead of 32.
TEST_F(NotificationServiceTest, AtMost32SessionRemindersAndSkippedOnesDoNotCount) {
  std::vector<StudySession> sessions{sessionAt(100, 9 * 60), sessionAt(101, 13 * 60)};  // already past
  for (int i = 0; i < 40; ++i) sessions.push_back(sessionAt(i + 1, 15 * 60, kToday + days{i}));
  sync(sessions);

  ASSERT_EQ(notifications->scheduled.size(), 32u);
  EXPECT_EQ(notifications->scheduled.front().notification.id, 1);
  EXPECT_EQ(notifications->scheduled.back().notification.id, 32);
}

// The order matters: a cancelAll after scheduling would take the new reminders away together with
// the old ones.
TEST_F(NotificationServiceTest, SyncCancelsEverythingBeforeScheduling) {
  sync({sessionAt(1, 16 * 60)}, {taskDue(1, kNow + hours{3}, 60)});

  EXPECT_THAT(notifications->calls, ElementsAre("cancelAll", "schedule", "schedule"));
}

// A sync with empty lists still cancels, which is what clears the reminders of the sync before.
TEST_F(NotificationServiceTest, NotificationsSwitchedOffLeaveNothingScheduled) {
  sync({sessionAt(1, 16 * 60)});
  sync({}, {});

  EXPECT_THAT(notifications->scheduled, IsEmpty());
  EXPECT_EQ(notifications->calls.back(), "cancelAll");
}

TEST_F(NotificationServiceTest, NowIsReadOnceForTheWholeSync) {
  auto fake = std::make_unique<RecordingNotifications>();
  // Bound before the fake is moved into the service, which keeps the object alive until the end of
  // the test.
  const RecordingNotifications& recorded = *fake;
  NotificationService slowService(std::move(fake), std::make_unique<RecordingArtwork>(), [this] {
    const LocalDateTime read = now;
    // The reminders fall at 14:30, 14:35 and 14:40. A second read would give 15:00, and whatever
    // was compared with it would be dropped as past.
    now += hours{1};  // as if every read came an hour after the last
    return read;
  });
  slowService.syncSchedule({sessionAt(1, 14 * 60 + 40), sessionAt(2, 14 * 60 + 45)}, courses, settings,
                           {taskDue(3, kNow + minutes{50}, 10)});

  EXPECT_EQ(recorded.scheduled.size(), 3u);
}

TEST_F(NotificationServiceTest, TaskReminderTextsAndMoment) {
  sync({}, {taskDue(4, kNow + hours{2} + minutes{30}, 60)});

  ASSERT_EQ(notifications->scheduled.size(), 1u);
  const auto& reminder = notifications->scheduled[0];
  // A task's notification id is its own id with 0x40000000 added, here 4, which sets it apart from
  // session 4.
  EXPECT_EQ(reminder.notification.id, 0x40000004);
  EXPECT_EQ(reminder.notification.title, "Task due: Lab report");
  EXPECT_EQ(reminder.notification.body, "Due Fri, Mar 7 · 4:30 PM");
  EXPECT_EQ(reminder.at, kNow + hours{1} + minutes{30});
}

// A lead of 0 selects the short text without a date, and the reminder comes at the due time,
// 15:00.
TEST_F(NotificationServiceTest, TaskReminderAtDueTimeSaysDueNow) {
  sync({}, {taskDue(4, kNow + hours{1}, 0)});

  EXPECT_EQ(notifications->scheduled.at(0).notification.body, "Due now");
  EXPECT_EQ(notifications->scheduled.at(0).at, kNow + hours{1});
}

// Only task 5 qualifies. Task 3 would be reminded at 13:55, already past, and task 4 at 14:00,
// which is now and therefore not ahead. Task 1 is completed although its reminder would still be
// ahead.
TEST_F(NotificationServiceTest, TasksWithoutAFutureReminderAreSkipped) {
  PlannerTask completed = taskDue(1, kNow + hours{5}, 10).withCompletedAt(kNow);
  PlannerTask noReminder = taskDue(2, kNow + hours{5}, std::nullopt);
  PlannerTask reminderPassed = taskDue(3, kNow + minutes{5}, 10);
  PlannerTask reminderNow = taskDue(4, kNow + minutes{10}, 10);
  PlannerTask dueLater = taskDue(5, kNow + hours{5}, 10);
  sync({}, {completed, noReminder, reminderPassed, reminderNow, dueLater});

  EXPECT_THAT(scheduledIds(), ElementsAre(0x40000005));
}

// The first task is due at 15:00 and reminded at 14:45, so all 20 lie ahead and only the limit
// cuts the list. The last id is 0x40000000 + 16.
TEST_F(NotificationServiceTest, AtMost16TaskRemindersInTheGivenOrder) {
  std::vector<PlannerTask> tasks;
  for (int i = 0; i < 20; ++i) tasks.push_back(taskDue(i + 1, kNow + hours{i + 1}, 15));
  sync({}, tasks);

  ASSERT_EQ(notifications->scheduled.size(), 16u);
  EXPECT_EQ(notifications->scheduled.back().notification.id, 0x40000010);
}

// The expected ids keep the low 30 bits: 0x40000005 becomes 5 and 0x7FFFFFFFFF becomes 0x3FFFFFFF.
// Tasks then get 0x40000000 added, so no task shares an id with a session. Two tasks can still
// share one, as 5 and 0xC0000005 do here.
TEST_F(NotificationServiceTest, LargeIdsAreFoldedAndTasksStayApartFromSessions) {
  sync({sessionAt(0x40000005, 16 * 60), sessionAt(0x7FFFFFFFFF, 17 * 60)},
       {taskDue(5, kNow + hours{4}, 10), taskDue(0xC0000005, kNow + hours{5}, 10)});

  EXPECT_THAT(scheduledIds(), ElementsAre(5, 0x3FFFFFFF, 0x40000005, 0x40000005));
}

TEST_F(NotificationServiceTest, SpanishTextsAfterTheLanguageChanges) {
  StudySession review = sessionAt(1, 21 * 60 + 5);
  review.type = SessionType::review;
  // Set before the sync, because the texts are written while scheduling. Names the user typed,
  // such as the course and the task, stay as they are.
  service->setLanguage("es");
  sync({sessionAt(2, 15 * 60 + 5), review}, {taskDue(3, kNow + hours{1}, 0)});

  ASSERT_EQ(notifications->scheduled.size(), 3u);
  EXPECT_EQ(notifications->scheduled[0].notification.title, "Hora de estudiar: Algebra");
  EXPECT_EQ(notifications->scheduled[0].notification.body, "La sesión de 50 min comienza a las 15:05");
  EXPECT_EQ(notifications->scheduled[1].notification.title, "Hora de repasar: Algebra");
  EXPECT_EQ(notifications->scheduled[2].notification.title, "Tarea pendiente: Lab report");
  EXPECT_EQ(notifications->scheduled[2].notification.body, "Vence ahora");
}

// The reminder keeps the text it was scheduled with; only a later sync would write it in the new
// language.
TEST_F(NotificationServiceTest, LanguageChangeAltersNothingAlreadyScheduled) {
  sync({sessionAt(1, 16 * 60)});
  service->setLanguage("es");

  EXPECT_EQ(notifications->scheduled.at(0).notification.title, "Study time: Algebra");
}

TEST_F(NotificationServiceTest, ARefusedReminderIsLoggedAndTheOthersAreStillScheduled) {
  // One session and one task are refused, each ahead of another of its kind, so the test shows
  // that both loops carry on.
  notifications->refusedIds = {1, 0x40000003};
  CapturedStderr log;

  EXPECT_NO_THROW(sync({sessionAt(1, 16 * 60), sessionAt(2, 17 * 60)},
                       {taskDue(3, kNow + hours{5}, 10), taskDue(4, kNow + hours{6}, 10)}));

  // The log below names the refused task by its notification id in decimal: 1073741827 is
  // 0x40000003, task 3.
  EXPECT_THAT(scheduledIds(), ElementsAre(2, 0x40000004));
  EXPECT_EQ(log.text(),
            "[notif] Could not schedule reminder 1: refused\n"
            "[notif] Could not schedule reminder 1073741827: refused\n");
}

// The only cancelAll comes from the sync. Extending schedules both sessions it is given, including
// session 1, which was scheduled before; that makes three schedule calls.
TEST_F(NotificationServiceTest, ExtendingWithdrawsNothing) {
  sync({sessionAt(1, 16 * 60)});
  service->extendSchedule({sessionAt(1, 16 * 60), sessionAt(2, 17 * 60)}, courses, settings, {});

  EXPECT_THAT(notifications->calls, ElementsAre("cancelAll", "schedule", "schedule", "schedule"));
}

// The tests run in Central European time; the clocks go forward on 2025-03-30 at 02:00 and back on
// 2025-10-26 at 03:00. A reminder comes its lead before the event's instant.
TEST_F(NotificationServiceTest, RemindersAcrossTheClockChanges) {
  struct Case {
    const char* what;
    LocalDateTime now;
    LocalDateTime eventAt;
    std::int64_t lead;
    // The instant the reminder must come, in UTC because a wall time is ambiguous in the repeated
    // hour.
    sys_time<minutes> at;  // UTC
  };
  const auto utc = [](year_month_day date, int h, int m) { return sys_days{date} + hours{h} + minutes{m}; };
  const CalendarDay spring = local_days{2025y / 3 / 30};
  const CalendarDay autumn = local_days{2025y / 10 / 26};
  // Across the gap, 04:00 CEST is 02:00 UTC; 120 minutes earlier is 00:00 UTC, or 01:00 on the
  // wall, three hours back by the clock face.
  for (const Case c : {
           // 03:10 CEST less 30 minutes is 01:40 CET, not 03:40.
           Case{"just after the gap", spring, spring + hours{3} + minutes{10}, 30,
                utc(2025y / 3 / 30, 0, 40)},
           Case{"across the gap", spring, spring + hours{4}, 120, utc(2025y / 3 / 30, 0, 0)},
           Case{"before the gap", spring, spring + hours{1} + minutes{50}, 10, utc(2025y / 3 / 30, 0, 40)},
           // The repeated hour: an event at 02:30 is taken at its first showing.
           Case{"in the repeated hour", autumn, autumn + hours{2} + minutes{30}, 30,
                utc(2025y / 10 / 26, 0, 0)},
           // 03:10 CET less 90 minutes is 02:40 CEST, the first 02:40 of the night.
           Case{"after the repeated hour", autumn, autumn + hours{3} + minutes{10}, 90,
                utc(2025y / 10 / 26, 0, 40)},
       }) {
    // Midnight of the same night, which lies before every expected reminder, so none is skipped as
    // past.
    now = c.now;
    settings = settings.withReminderMinutesBefore(c.lead);
    // The same event goes in as a session and as a task with the same lead, so both ways of
    // scheduling must arrive at the same instant.
    sync({sessionAt(1, minuteOfDay(c.eventAt), dateOnly(c.eventAt))}, {taskDue(2, c.eventAt, c.lead)});

    ASSERT_EQ(notifications->scheduled.size(), 2u) << c.what;
    for (const auto& reminder : notifications->scheduled) {
      EXPECT_EQ(reminder.instant, c.at) << c.what;
      EXPECT_EQ(reminder.eventAt, instantOf(c.eventAt)) << c.what;
      EXPECT_LT(reminder.instant, reminder.eventAt) << c.what;
    }
  }
}

TEST_F(NotificationServiceTest, AReminderWhoseInstantPassedIsSkippedWhateverTheWallTimeSays) {
  // 01:50 CET on the spring night: the reminder of a task due 03:10 CEST came at 01:40.
  now = local_days{2025y / 3 / 30} + hours{1} + minutes{50};
  // On the wall 03:10 less 30 minutes reads 02:40, which seems to lie ahead of 01:50. As instants
  // the reminder was at 00:40 UTC and now is 00:50 UTC.
  sync({}, {taskDue(1, local_days{2025y / 3 / 30} + hours{3} + minutes{10}, 30)});

  EXPECT_THAT(notifications->scheduled, IsEmpty());
}

TEST_F(NotificationServiceTest, ShowNowUsesTheImmediateIdentifierAndThePicture) {
  service->showNow("5 min left", "Next: Physics",
                   {"Emerald", 0xFF3DDC84, 0xFF262C28, 0xFFE0E3E1, "Nunito Sans"});

  ASSERT_EQ(notifications->shown.size(), 1u);
  const auto& shown = notifications->shown[0];
  // One below the largest signed 32-bit integer.
  EXPECT_EQ(shown.notification.id, 2147483646);
  EXPECT_EQ(shown.notification.title, "5 min left");
  EXPECT_EQ(shown.notification.body, "Next: Physics");
  EXPECT_EQ(shown.picture, std::filesystem::path("/data/orvane-notification.png"));
  EXPECT_THAT(artwork->paletteNames, ElementsAre("Emerald"));
}

// Failing artwork costs the banner only its picture; the error goes to the log and the text is
// still shown.
TEST_F(NotificationServiceTest, ShowNowWithoutArtworkStillShowsAndLogs) {
  artwork->error = "Permission denied";
  CapturedStderr log;
  service->showNow("5 min left", "", {});

  ASSERT_EQ(notifications->shown.size(), 1u);
  EXPECT_EQ(notifications->shown[0].picture, std::nullopt);
  EXPECT_EQ(log.text(), "[notif] Could not render the notification artwork: Permission denied\n");
}

TEST_F(NotificationServiceTest, ShowNowNeverRaises) {
  notifications->showFails = true;
  CapturedStderr log;

  EXPECT_NO_THROW(service->showNow("5 min left", "", {}));
  // Only the prefix is checked, which leaves the wording of the failure open.
  EXPECT_THAT(log.text(), ::testing::StartsWith("[notif] "));
}

// One outcome of init. An empty initialiseError lets the fake initialise, granted is its answer on
// whether banners can be shown, and log is the entire text expected on std::cerr.
struct InitCase {
  std::string initialiseError;
  bool granted;
  bool created;
  std::string log;
};

class NotificationServiceInitTest : public ::testing::TestWithParam<InitCase> {};

TEST_P(NotificationServiceInitTest, CreatesTheServiceOnlyWhenNotificationsCanBeShown) {
  const InitCase& c = GetParam();
  auto fake = std::make_unique<RecordingNotifications>();
  fake->initialiseError = c.initialiseError;
  fake->granted = c.granted;
  // Must exist before init runs, since init writes its message during the call.
  CapturedStderr log;

  const auto service = NotificationService::init(std::move(fake), std::make_unique<RecordingArtwork>());

  EXPECT_EQ(service != nullptr, c.created);
  EXPECT_EQ(log.text(), c.log);
}

// The last case is granted and still gives no service: an error while initialising decides on its
// own.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotificationServiceInitTest,
    ::testing::Values(InitCase{"", true, true, ""},
                      InitCase{"", false, false,
                               "[notif] No desktop notification server answered — banners will not "
                               "appear; in-app alerts are used instead.\n"},
                      InitCase{"no session bus", true, false, "[notif] init failed: no session bus\n"}));

}  // namespace
}  // namespace orvane
