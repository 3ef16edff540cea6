/*
 * Exercises the cards, sheets and dialogs for study sessions and class meetings, and the class
 * links they open. Each test that needs a window builds a CardFixture, stores its records through
 * the state or the database, and then drives the widgets by calls, clicks and keys. Results are
 * read back from three places: the widget's own text, the record in the state, and the message bar
 * or clipboard. Cards hold a copy of their record, so a test hands them a new one after a change,
 * or leaves the old one in place to see the state refuse it.
 */
#include <gtest/gtest.h>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "i18n/localized_error.h"
#include "models/errors.h"
#include "support/records.h"
#include "ui/bottom_sheet.h"
#include "ui/cards/class_links.h"
#include "ui/cards/class_meeting_card.h"
#include "ui/cards/class_meeting_sheet.h"
#include "ui/cards/pill_tag.h"
#include "ui/cards/recall_dialog.h"
#include "ui/cards/session_actions.h"
#include "ui/cards/session_card.h"
#include "ui/dialog_seam.h"
#include "ui/message_bar.h"
#include "window_fixture.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::makeCourse;
using testing::makeMeeting;
using testing::makeSession;
using testing::makeTopic;
using testing::WindowFixture;

// A fixed day, so that expected texts such as "MAR 11" do not depend on when the test runs.
const CalendarDay kToday = local_days{2026y / 3 / 11};

// The demo window with one course, "Calculus II", and its topic "Limits".
struct CardFixture : WindowFixture {
  // The course goes first: the topic is made with the id of the course that addCourse returns.
  CardFixture() {
    course = state().addCourse(makeCourse("Calculus II"));
    topic = state().addTopic(makeTopic(course.id, "Limits"));
  }

  // Writes past the state, straight into the database, so load() must run before the session shows
  // in sessions(). The last entry is taken as the new one and returned by value: later changes in
  // the state do not touch the caller's copy.
  StudySession storedSession(SessionType type = SessionType::study) {
    StudySession s = makeSession(course.id, kToday, 14 * 60);
    s.type = type;
    s.topicId = topic.id;
    harness.db->insertSessions({s});
    state().load();
    return state().sessions()->back();
  }

  Course course;
  Topic topic;
};

TEST(ClassLinks, Normalised) {
  const struct {
    const char* raw;
    const char* expected;
  } cases[] = {
      {"  meet.example.com/abc ", "https://meet.example.com/abc"},
      {"zoommtg://join?id=1", "zoommtg://join?id=1"},
      {" see https://x.org ", "see https://x.org"},  // "://" anywhere keeps the text as typed
      {"   ", ""},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ui::normalizedClassLink(QString::fromUtf8(c.raw)), QString::fromUtf8(c.expected)) << c.raw;
}

// Stands in for the desktop as the opener of links. QDesktopServices calls the slot by its name,
// "open", so the class needs Q_OBJECT, the slot must keep that name, and the moc include must stay
// at the end of the file.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public Q_SLOTS:
  void open(const QUrl& url) { opened << url; }
};

TEST(ClassLinks, OpensWithTheDesktopOrCopiesTheLink) {
  CardFixture f;
  UrlRecorder recorder;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
  ui::openClassLink(*f.scope, f.window.get(), QStringLiteral(" meet.example.com/abc "));
  // The handler is registered for the whole process, so it comes off before ASSERT_EQ, which
  // leaves the test when it fails.
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  ASSERT_EQ(recorder.opened.size(), 1);
  EXPECT_EQ(recorder.opened[0], QUrl(QStringLiteral("https://meet.example.com/abc")));
  EXPECT_TRUE(f.message().isEmpty());

  // Nothing on this test desktop opens a meeting app's link: it goes to the clipboard instead.
  ui::openClassLink(*f.scope, f.window.get(), QStringLiteral(" zoommtg://zoom.us/join?id=7 "));
  // The copied link has lost the spaces typed around it.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("zoommtg://zoom.us/join?id=7"));
  EXPECT_EQ(f.takeMessage(), QStringLiteral("Could not open the link — copied it instead."));

  // A link of another kind is never handed to the desktop, even where something would open it.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
  ui::openClassLink(*f.scope, f.window.get(), QStringLiteral("file:///home/student/.ssh/id_rsa"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  // Still only the https link from the first part; a file link passed on would make it two.
  EXPECT_EQ(recorder.opened.size(), 1);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("file:///home/student/.ssh/id_rsa"));
  EXPECT_EQ(f.takeMessage(), QStringLiteral("Only web links open from here — copied the link instead."));
}

TEST(ClassLinks, OnlyWebAndMeetingAppLinksMayOpen) {
  const struct {
    const char* link;
    bool openable;
  } cases[] = {
      {"https://meet.example.com/abc", true},
      {"http://uni.example.edu/room", true},
      {"HTTPS://Meet.Example.com", true},
      {"zoommtg://zoom.us/join?confno=1", true},
      {"msteams://teams.microsoft.com/l/meetup-join/1", true},
      {"file:///etc/passwd", false},
      {"smb://server/share", false},
      {"javascript://alert(1)", false},
      {"https://", false},
      {"see https://x.org", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ui::isOpenableClassLink(QString::fromUtf8(c.link)), c.openable) << c.link;
}

TEST(SessionCard, TimeLineInOrderAndUpperCase) {
  CardFixture f;
  const StudySession review = f.storedSession(SessionType::review);
  // The last argument decides whether the line begins with the date. The session starts at minute
  // 14 * 60 = 840, shown as 2:00 PM, and ends 50 minutes later.
  ui::SessionCard sheetCard(*f.scope, review, true);
  EXPECT_EQ(sheetCard.detailLine().toStdString(), "MAR 11 • 2:00 PM – 2:50 PM • REVIEW • LIMITS");
  ui::SessionCard listCard(*f.scope, review, false);
  EXPECT_EQ(listCard.detailLine(), QStringLiteral("2:00 PM – 2:50 PM • REVIEW • LIMITS"));
  EXPECT_EQ(listCard.accessibleName(), QStringLiteral("Calculus II, 2:00 PM – 2:50 PM, REVIEW, Limits"));

  f.state().deleteTopic(f.topic.id);
  // The record still carries the id of the deleted topic. Setting it again rebuilds the line, and
  // the topic's part drops out together with its bullet.
  listCard.setSession(review);
  EXPECT_EQ(listCard.detailLine(), QStringLiteral("2:00 PM – 2:50 PM • REVIEW"));
  f.state().setLanguage("es");
  listCard.setSession(review);
  EXPECT_EQ(listCard.detailLine().toStdString(), "14:00 – 14:50 • REPASO");
}

TEST(SessionCard, ButtonsOnlyWhilePlannedAndNothingWithoutItsCourse) {
  CardFixture f;
  const StudySession session = f.storedSession();
  ui::SessionCard card(*f.scope, session, false);
  // These pointers are used again after setSession, so the card has to keep its buttons and hide
  // them, not make new ones.
  auto* skip = card.findChild<QToolButton*>(QStringLiteral("skipSession"));
  auto* done = card.findChild<QToolButton*>(QStringLiteral("markSessionDone"));
  // The card itself is never shown, so isVisible() would be false for every child; isHidden()
  // tells what the card chose for this one.
  EXPECT_FALSE(skip->isHidden());
  EXPECT_FALSE(done->isHidden());
  EXPECT_EQ(skip->accessibleName(), QStringLiteral("Skip"));
  EXPECT_EQ(done->accessibleName(), QStringLiteral("Mark done"));
  auto* tag = card.findChild<ui::PillTag*>();
  EXPECT_TRUE(tag->isHidden());

  f.state().markDone(session.id, 4);
  // The card does not follow the state here: it is given the updated record by hand.
  card.setSession(f.state().sessions()->back());
  EXPECT_TRUE(skip->isHidden());
  EXPECT_TRUE(done->isHidden());
  EXPECT_EQ(tag->text(), QStringLiteral("Done"));

  StudySession orphan = session;
  // No course has this id, so the card has nothing to name the session by and must hide its
  // content.
  orphan.courseId = 999;
  card.setSession(orphan);
  EXPECT_TRUE(card.accessibleName().isEmpty());
  EXPECT_TRUE(card.findChild<QWidget*>()->isHidden());
}

TEST(SessionActions, RatingDismissedOrChosen) {
  CardFixture f;
  const StudySession session = f.storedSession();
  // The answer has to be queued before the call that asks for it. An empty answer means the dialog
  // was dismissed, which must leave the session planned.
  ui::queueDialogAnswer(std::nullopt);
  ui::markSessionDone(*f.scope, f.window.get(), session);
  EXPECT_EQ(f.state().sessions()->back().status, SessionStatus::planned);

  ui::queueDialogAnswer(QVariant(4));
  ui::markSessionDone(*f.scope, f.window.get(), session);
  EXPECT_EQ(f.state().sessions()->back().status, SessionStatus::done);
  EXPECT_EQ(f.state().sessions()->back().selfAssessment, 4);
  EXPECT_EQ(f.message(), QStringLiteral("Session marked done"));
  // Clears the success message, so that the next check cannot read it in place of the failure.
  f.window->messageBar()->closeCurrent();

  // A card still holding the planned copy of a session skipped meanwhile: the state refuses.
  const StudySession other = f.storedSession();
  f.state().markSkipped(other.id);
  ui::queueDialogAnswer(QVariant(3));
  ui::markSessionDone(*f.scope, f.window.get(), other);
  EXPECT_EQ(f.message(), QStringLiteral("Could not save: Bad state: Only planned sessions can be completed"));
}

TEST(SessionActions, FailingSkipIsReported) {
  CardFixture f;
  const StudySession session = f.storedSession();
  ui::SessionCard card(*f.scope, session, false);
  card.setParent(f.window.get());
  // Changes the state only. The card keeps its planned copy and so its skip button, and the press
  // is refused by the state.
  f.state().markDone(session.id, 5);
  f.state().setLanguage("es");
  QTest::mouseClick(card.findChild<QToolButton*>(QStringLiteral("skipSession")), Qt::LeftButton);
  // Both halves must be in Spanish: the prefix, and the state's reason as the Spanish catalogue
  // words it.
  EXPECT_EQ(f.message(), QStringLiteral("No se pudo omitir: ") +
                             QString::fromStdString(localizedError(
                                 StateError("Only planned sessions can be skipped"), Catalogue("es"))));
  card.setParent(nullptr);
}

// Presses `key` in the recall dialog once it shows.
void pressInRecallDialog(Qt::Key key) {
  // askRecallRating returns only once its dialog has closed, so the key press is scheduled before
  // that call and runs from the dialog's own event loop. When no visible dialog has this name, no
  // key is sent.
  QTimer::singleShot(0, [key] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->objectName() == QLatin1String("recallDialog") && widget->isVisible())
        QTest::keyClick(widget, key);
  });
}

TEST(RecallDialog, KeysOneToFiveChoose) {
  CardFixture f;
  for (const int key : {1, 5}) {
    // Qt's digit keys have consecutive codes, so Key_0 + 5 is Key_5. The loop tries both ends of
    // the scale.
    pressInRecallDialog(static_cast<Qt::Key>(Qt::Key_0 + key));
    EXPECT_EQ(ui::askRecallRating(*f.scope, f.window.get()), key);
  }
  pressInRecallDialog(Qt::Key_Escape);
  EXPECT_EQ(ui::askRecallRating(*f.scope, f.window.get()), std::nullopt);
}

TEST(ClassMeetingCard, PlaceOrLinkLineAndJoinButton) {
  CardFixture f;
  // Day 1 is Monday, and minute 9 * 60 = 540 is 9:00 AM; the meeting lasts 90 minutes, to 10:30
  // AM.
  ClassMeeting meeting = makeMeeting(f.course.id, 1, 9 * 60);
  meeting.label = "Lab";
  meeting.location = "Room 4";
  meeting.link = " meet.example.com/x ";
  ui::ClassMeetingCard card(*f.scope, meeting, true);
  EXPECT_EQ(card.detailLine(), QStringLiteral("MONDAY • 9:00 AM – 10:30 AM • LAB"));
  // With both set, the link takes the line and "Room 4" gives way. It is shown as typed, spaces
  // included.
  EXPECT_EQ(card.whereLine(), QStringLiteral(" meet.example.com/x "));
  EXPECT_FALSE(card.findChild<QToolButton*>(QStringLiteral("joinClass"))->isHidden());

  meeting.link = "";
  // A place made only of spaces counts as none, so the line stays empty.
  meeting.location = "   ";
  card.setMeeting(meeting);
  EXPECT_TRUE(card.whereLine().isEmpty());
  EXPECT_TRUE(card.findChild<QToolButton*>(QStringLiteral("joinClass"))->isHidden());
}

TEST(ClassMeetingSheet, JoinButtonOnlyWithALinkAndEscCloses) {
  CardFixture f;
  ClassMeeting meeting = makeMeeting(f.course.id, 2, 10 * 60);
  // The sheet may delete itself on closing. QPointer then turns null, which is why the checks
  // below accept either a null or a hidden sheet.
  QPointer<ui::BottomSheet> sheet = ui::showClassMeetingSheet(*f.scope, f.window.get(), meeting);
  EXPECT_EQ(sheet->findChild<QPushButton*>(QStringLiteral("joinClassButton")), nullptr);
  EXPECT_TRUE(sheet->isVisible());
  // The key goes to whatever has the focus, so this also needs the sheet to have taken it on
  // opening.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(!sheet || sheet->isHidden());

  // Neither a web link nor one of a known meeting app, so pressing Join leaves it on the
  // clipboard, where the last check can see it.
  meeting.link = "nowhere-app://room";
  sheet = ui::showClassMeetingSheet(*f.scope, f.window.get(), meeting);
  auto* join = sheet->findChild<QPushButton*>(QStringLiteral("joinClassButton"));
  ASSERT_NE(join, nullptr);
  EXPECT_TRUE(sheet->isAncestorOf(QApplication::focusWidget()));
  QTest::mouseClick(join, Qt::LeftButton);
  EXPECT_TRUE(!sheet || sheet->isHidden());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("nowhere-app://room"));
}

}  // namespace
}  // namespace orvane

#include "cards_test.moc"
