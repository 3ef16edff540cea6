// The class meeting, exam and topic dialogs and the picker fields, driven as a user would.

#include <gtest/gtest.h>

#include <QDate>
#include <QLineEdit>
#include <QPushButton>

#include "screens/courses/class_meeting_dialog.h"
#include "screens/courses/exam_dialog.h"
#include "support/records.h"
#include "ui/announcement.h"
#include "ui/dialog_seam.h"
#include "ui/picker_field.h"
#include "ui/window_fixture.h"

namespace orvane::screens {
namespace {

using namespace std::chrono;
using testing::WindowFixture;

struct DialogFixture : WindowFixture {};

// Finds a control by type and object name. A wrong name gives null, and the callers use the result
// without a check.
template <typename T>
T* child(QWidget& dialog, const char* name) {
  return dialog.findChild<T*>(QString::fromLatin1(name));
}

// Picks a time, in minutes past midnight, the way a user would. The answer has to be queued before
// the click, because the click is what asks for it.
void pickTime(QWidget& dialog, const char* field, std::int64_t minute) {
  ui::queueDialogAnswer(QVariant(static_cast<qlonglong>(minute)));
  child<ui::TimeField>(dialog, field)->click();
}

TEST(ClassMeetingDialog, ThreeDaysInPersonGiveThreeMeetings) {
  DialogFixture f;
  ClassMeetingDialog dialog(*f.scope, std::nullopt);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add class"));
  EXPECT_EQ(dialog.confirmText(), QStringLiteral("Add"));
  // A new class starts with Monday chosen, so two more clicks make three days and the button
  // starts to count them.
  child<QPushButton>(dialog, "weekday3")->click();
  child<QPushButton>(dialog, "weekday5")->click();
  EXPECT_EQ(dialog.confirmText(), QStringLiteral("Add 3 classes"));
  EXPECT_EQ(child<QPushButton>(dialog, "weekday1")->accessibleName(), QStringLiteral("Mon"));
  // The start is left at its default of 540 (9:00), so an end of 630 (10:30) gives the 90 minutes
  // checked below.
  pickTime(dialog, "meetingEnds", 630);
  child<QLineEdit>(dialog, "meetingClassroom")->setText(QStringLiteral("Room 12"));
  child<QPushButton>(dialog, "meetingConfirm")->click();
  ASSERT_EQ(dialog.answer().size(), 3u);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The meetings come in weekday order, so index 2 is Friday. They share the start, length, label
  // and room.
  const ClassMeeting& friday = dialog.answer()[2];
  EXPECT_EQ(friday.weekday, 5);
  EXPECT_EQ(friday.startMinute, 540);
  EXPECT_EQ(friday.durationMinutes, 90);
  EXPECT_EQ(friday.label, "Lecture");
  EXPECT_EQ(friday.location, "Room 12");
}

TEST(ClassMeetingDialog, ALaterStartMovesTheEnd) {
  DialogFixture f;
  ClassMeetingDialog dialog(*f.scope, std::nullopt);
  // The end moves when the start is no longer before it. It goes an hour past the start but stays
  // within the day: 1410 + 60 = 1470 is cut to 1439.
  pickTime(dialog, "meetingEnds", 23 * 60);
  pickTime(dialog, "meetingStarts", 23 * 60 + 30);
  EXPECT_EQ(child<ui::TimeField>(dialog, "meetingEnds")->minute(), 1439);
  pickTime(dialog, "meetingEnds", 14 * 60);
  // A start equal to the end counts as too late as well, so 14:00 pushes the end to 15:00.
  pickTime(dialog, "meetingStarts", 14 * 60);
  EXPECT_EQ(child<ui::TimeField>(dialog, "meetingEnds")->minute(), 15 * 60);
  ui::queueDialogAnswer(std::nullopt);  // a cancelled picker changes nothing
  child<ui::TimeField>(dialog, "meetingStarts")->click();
  EXPECT_EQ(child<ui::TimeField>(dialog, "meetingStarts")->minute(), 14 * 60);
}

TEST(ClassMeetingDialog, NoDayAndAMissingLinkKeepItOpen) {
  DialogFixture f;
  // Course 4, Tuesday, 10:00, stored under id 9. The link opens the dialog in its online form,
  // with the classroom field hidden.
  ClassMeeting tuesday = testing::makeMeeting(4, 2, 600, 9);
  tuesday.link = "meet.example.com/x";
  ClassMeetingDialog dialog(*f.scope, tuesday);
  // isVisible() is false for a child of a window that was never shown, so the dialog has to be
  // shown before its fields are checked.
  dialog.show();
  EXPECT_EQ(dialog.confirmText(), QStringLiteral("Save"));
  EXPECT_TRUE(child<QLineEdit>(dialog, "meetingLink")->isVisible());
  EXPECT_FALSE(child<QLineEdit>(dialog, "meetingClassroom")->isVisible());
  // A second click on a chosen day takes it away, which leaves none.
  child<QPushButton>(dialog, "weekday2")->click();
  dialog.submit();
  EXPECT_EQ(dialog.errorText(), QStringLiteral("Pick at least one day."));
  child<QPushButton>(dialog, "weekday4")->click();
  EXPECT_TRUE(dialog.errorText().isEmpty());
  // A link of blanks counts as missing.
  child<QLineEdit>(dialog, "meetingLink")->setText(QStringLiteral("   "));
  dialog.submit();
  EXPECT_EQ(dialog.errorText(), QStringLiteral("Add the link students join the class with."));
  EXPECT_TRUE(dialog.isVisible());
  child<QLineEdit>(dialog, "meetingLink")->setText(QStringLiteral(" meet.example.com/y "));
  dialog.submit();
  ASSERT_EQ(dialog.answer().size(), 1u);
  // The id survives a change of day, so the caller can update the stored meeting and need not add
  // another.
  EXPECT_EQ(dialog.answer()[0].id, 9);
  EXPECT_EQ(dialog.answer()[0].weekday, 4);
  EXPECT_EQ(dialog.answer()[0].link, "https://meet.example.com/y");
}

TEST(ClassMeetingDialog, ItsErrorIsAnnouncedAndDescribesTheControlsItConcerns) {
  DialogFixture f;
  ClassMeetingDialog dialog(*f.scope, std::nullopt);
  dialog.show();
  auto* monday = child<QPushButton>(dialog, "weekday1");
  monday->click();  // no day left
  dialog.submit();
  const QString noDay = QStringLiteral("Pick at least one day.");
  EXPECT_EQ(ui::lastAnnouncement(), noDay);
  // The message describes a day button that was not clicked too, since it concerns the choice of
  // days as a whole.
  EXPECT_EQ(child<QPushButton>(dialog, "weekday5")->accessibleDescription(), noDay);
  monday->click();
  EXPECT_TRUE(child<QPushButton>(dialog, "weekday5")->accessibleDescription().isEmpty());

  child<QPushButton>(dialog, "meetingOnline")->click();
  dialog.submit();
  const QString noLink = QStringLiteral("Add the link students join the class with.");
  EXPECT_EQ(ui::lastAnnouncement(), noLink);
  // The second error moves to the link field, and the day buttons lose their description.
  EXPECT_EQ(child<QLineEdit>(dialog, "meetingLink")->accessibleDescription(), noLink);
  EXPECT_TRUE(monday->accessibleDescription().isEmpty());
}

TEST(ExamDialog, ABlankNameKeepsItOpenWithoutAMessage) {
  DialogFixture f;
  const CalendarDay proposed = local_days{2026y / 6 / 30};
  ExamDialog dialog(*f.scope, proposed);
  dialog.show();
  EXPECT_EQ(dialog.nameEdit()->text(), QStringLiteral("Exam"));
  // Blanks alone do not count as a name, so the dialog stays open after the click.
  dialog.nameEdit()->setText(QStringLiteral("  "));
  child<QPushButton>(dialog, "examAdd")->click();
  EXPECT_TRUE(dialog.isVisible());
  dialog.nameEdit()->setText(QStringLiteral(" Final "));
  ui::queueDialogAnswer(QVariant(QDate(2026, 7, 2)));
  dialog.dateField()->click();
  child<QPushButton>(dialog, "examAdd")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The answer is a pair of trimmed name and day; the picked day has replaced the proposed 30
  // June.
  EXPECT_EQ(dialog.answer().first, QStringLiteral("Final"));
  EXPECT_EQ(dialog.answer().second, local_days{2026y / 7 / 2});
}

TEST(ExamDialog, SpanishStartsWithItsOwnName) {
  DialogFixture f;
  // The language is set before the dialog is built, since the proposed name is filled in at that
  // point.
  f.state().setLanguage("es");
  ExamDialog dialog(*f.scope, local_days{2026y / 6 / 30});
  EXPECT_EQ(dialog.nameEdit()->text(), QStringLiteral("Examen"));
  EXPECT_EQ(dialog.dateField()->valueText(), QStringLiteral("30 jun 2026"));
}

TEST(TopicDialog, ReturnAnswersTheText) {
  DialogFixture f;
  TopicDialog dialog(*f.scope);
  dialog.show();
  QTest::keyClicks(dialog.nameEdit(), QStringLiteral("Integrals"));
  // Return in the name field accepts the dialog without a button being pressed.
  QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace orvane::screens
