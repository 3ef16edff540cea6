// The calendar rows of the settings: the export through the file dialog, and the file kept up to date.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/live_calendar_file.h"
#include "backup/text_files.h"
#include "settings_fixture.h"
#include "support/records.h"
#include "support/temp_dir.h"
#include "ui/dialog_seam.h"

namespace orvane {
namespace {

using testing::pathText;
using namespace std::chrono;
using testing::SettingsFixture;

void addCourseWithExam(AppState& state, const char* name) {
  const Course course = state.addCourse(testing::makeCourse(name));
  state.addExam(testing::makeExam(course.id, local_days{2025y / 6 / 10}));
}

TEST(SettingsCalendarFile, ExportWritesTheCalendarWhereTheStudentChose) {
  SettingsFixture f;
  addCourseWithExam(f.state(), "Algebra");
  testing::TempDir folder;
  const auto file = folder.path() / "plan.ics";
  ui::queueDialogAnswer(QVariant(pathText(file)));
  f.click("exportCalendar");
  EXPECT_TRUE(ui::lastDialogAsked().endsWith(QStringLiteral("\norvane-study.ics")));
  EXPECT_EQ(f.takeMessage(), QStringLiteral("Calendar exported. Open the file with your calendar app."));
  const std::string text = readTextFile(file);
  EXPECT_TRUE(text.starts_with("BEGIN:VCALENDAR\r\n"));
  EXPECT_NE(text.find("SUMMARY:Algebra · Final"), std::string::npos);

  ui::queueDialogAnswer(std::nullopt);
  f.click("exportCalendar");
  EXPECT_TRUE(f.takeMessage().isEmpty());
}

TEST(SettingsCalendarFile, TheSwitchKeepsTheFileUpToDateAfterEachChange) {
  SettingsFixture f;
  testing::TempDir folder;
  const auto file = folder.path() / "synced" / "term.ics";
  std::filesystem::create_directories(file.parent_path());
  LiveCalendarFile live(*f.scope, folder.path());
  live.setDelay(0);
  QSignalSpy written(&live, &LiveCalendarFile::written);

  auto* place = f.find<QWidget>("liveCalendarFilePlace");
  EXPECT_FALSE(place->isVisible());
  f.click("liveCalendarFile");
  ASSERT_TRUE(f.state().calendarFileEnabled());
  EXPECT_TRUE(place->isVisible());
  ASSERT_TRUE(testing::waitUntil([&] { return written.count() == 1; }));
  // The default place first: the data directory given to the writer.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "orvane-study.ics"));

  ui::queueDialogAnswer(QVariant(pathText(file)));
  f.click("liveCalendarFilePlace");
  ASSERT_TRUE(testing::waitUntil([&] { return std::filesystem::exists(file); }));
  addCourseWithExam(f.state(), "Geometry");
  // The write for the new place may still be on its way: wait for the one with the change to end.
  ASSERT_TRUE(testing::waitUntil([&] {
    return !live.busy() && readTextFile(file).find("SUMMARY:Geometry · Final") != std::string::npos;
  }));

  // Off: a change leaves nothing waiting to be written, so nothing more comes.
  f.click("liveCalendarFile");
  const qsizetype off = written.count();
  addCourseWithExam(f.state(), "Topology");
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(live.busy());
  EXPECT_EQ(written.count(), off);
  EXPECT_EQ(readTextFile(file).find("Topology"), std::string::npos);
}

}  // namespace
}  // namespace orvane
