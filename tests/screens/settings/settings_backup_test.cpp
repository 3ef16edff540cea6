/*
 * Tests the backup rows of the settings page: export, import, delete all and restore points. Each
 * test clicks the real button while a queue supplies the answers that the file and confirmation
 * dialogs would give, in the order in which they are asked. Most compare the whole state before
 * and after as encoded backup text, so an unwanted change in any exported record fails the test.
 * Files go to temporary folders, and taking the message also clears the way for the next check.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include "backup/backup_codec.h"
#include "backup/text_files.h"
#include "screens/settings/restore_points_dialog.h"
#include "settings_fixture.h"
#include "snapshots/restore_points.h"
#include "support/records.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using testing::pathText;
using namespace std::chrono;
using testing::SettingsFixture;

// A small term: one course with a topic, an exam and two sessions.
void addTerm(AppState& state) {
  Course course = testing::makeCourse("Algebra");
  course.endDate = local_days{2026y / 6 / 30};
  // The stored copy carries the id given on insertion, which the topic and the exam need to refer
  // to their course.
  const Course stored = state.addCourse(course);
  state.addTopic(testing::makeTopic(stored.id, "Groups"));
  state.addExam(testing::makeExam(stored.id, local_days{2026y / 6 / 15}));
  state.addTask(testing::makeTask("Read chapter 2", local_days{2026y / 3 / 9} + hours{10}));
  // Comes last, when the course, topic, exam and task are all stored and the plan can draw on
  // them.
  state.generatePlan();
}

// The encoding takes the state's own clock time along with the data, so two results can be
// compared for equality only while that clock stands still between them.
std::string encodedNow(AppState& state) {
  return encodeBackup(state.exportBackup(), state.now());
}

// The order of a directory listing is unspecified, so this suits checks for a single file or none,
// as below.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  return names;
}

TEST(SettingsBackup, ExportProposesTheDatedNameAndWritesTheStateAsOfThatMoment) {
  SettingsFixture f;
  addTerm(f.state());
  testing::TempDir folder;
  // The name differs from the proposed one on purpose, which shows that the file goes where the
  // user chose.
  const auto file = folder.path() / "my-backup.json";
  ui::queueDialogAnswer(QVariant(pathText(file)));
  f.click("exportBackup");
  // The recorded question ends with the proposed name, whose date comes from the state's clock,
  // not the computer's.
  EXPECT_TRUE(ui::lastDialogAsked().endsWith(QStringLiteral("\norvane-study-backup-2026-03-05.json")));
  EXPECT_EQ(f.takeMessage(), QStringLiteral("Backup exported successfully."));
  EXPECT_EQ(readTextFile(file), encodedNow(f.state()));
  EXPECT_EQ(decodeBackup(readTextFile(file)).sessions.size(), f.state().sessions()->size());
  // The folder must hold the backup alone, with no temporary file left next to it.
  EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"my-backup.json"});

  // Cancel: nothing written, nothing said.
  ui::queueDialogAnswer(std::nullopt);
  f.click("exportBackup");
  EXPECT_TRUE(f.takeMessage().isEmpty());
}

TEST(SettingsBackup, ExportToAFolderThatCannotBeWrittenSaysSoAndLeavesNothing) {
  SettingsFixture f;
  testing::TempDir folder;
  // Permissions do not stop the superuser; no one may create files in /proc.
  const std::filesystem::path locked = ::geteuid() == 0 ? std::filesystem::path("/proc/self") : folder.path();
  // Reading stays allowed so that the folder can still be listed below; only creating files in it
  // is blocked.
  std::filesystem::permissions(folder.path(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  ui::queueDialogAnswer(QVariant(pathText(locked / "backup.json")));
  f.click("exportBackup");
  const QString message = f.takeMessage();
  EXPECT_TRUE(message.startsWith(QStringLiteral("Could not export backup: Could not write ")))
      << message.toStdString();
  EXPECT_FALSE(std::filesystem::exists(locked / "backup.json"));
  EXPECT_TRUE(filesIn(folder.path()).empty());

  f.state().setLanguage("es");
  // The parent folder does not exist, so this write fails for the superuser as well.
  ui::queueDialogAnswer(QVariant(pathText(folder.path() / "missing" / "backup.json")));
  f.click("exportBackup");
  EXPECT_TRUE(f.takeMessage().startsWith(QStringLiteral("No se pudo exportar la copia de seguridad: ")));
}

TEST(SettingsBackup, ImportAsksWithTheCountsAndReplacesOnlyWhenConfirmed) {
  SettingsFixture f;
  addTerm(f.state());
  testing::TempDir folder;
  const auto file = folder.path() / "backup.json";
  // Written directly rather than through the export button, so this test does not depend on the
  // export row.
  writeTextFile(file, encodedNow(f.state()));
  const std::string before = encodedNow(f.state());
  f.state().deleteAllData();
  // The emptied state is the baseline for the declined import; the term encoded before it is the
  // one for the confirmed import.
  const std::string emptied = encodedNow(f.state());

  // The import takes the path first and the confirmation second, so the answers are queued in that
  // order.
  ui::queueDialogAnswer(QVariant(pathText(file)));
  ui::queueDialogAnswer(QVariant(false));
  f.click("importBackup");
  // An empty queue shows that both dialogs were asked.
  EXPECT_EQ(ui::queuedDialogAnswers(), 0);
  EXPECT_TRUE(ui::lastDialogAsked().startsWith(QStringLiteral("Import this backup?\n")));
  EXPECT_TRUE(ui::lastDialogAsked().contains(QStringLiteral("1 course")))
      << ui::lastDialogAsked().toStdString();
  EXPECT_TRUE(f.takeMessage().isEmpty());
  EXPECT_EQ(encodedNow(f.state()), emptied) << "declined: nothing changed although the file was read";

  ui::queueDialogAnswer(QVariant(pathText(file)));
  ui::queueDialogAnswer(QVariant(true));
  f.click("importBackup");
  EXPECT_EQ(f.takeMessage(), QStringLiteral("Backup imported successfully."));
  // Equal text means that the import brings back the ids and links between records too, not just
  // their number.
  EXPECT_EQ(encodedNow(f.state()), before);
}

TEST(SettingsBackup, AFileThatIsNotABackupGivesTheFixedMessageAndChangesNothing) {
  SettingsFixture f;
  addTerm(f.state());
  const std::string before = encodedNow(f.state());
  testing::TempDir folder;
  const auto notJson = folder.path() / "notes.json";
  writeTextFile(notJson, "these are my notes");
  const auto otherJson = folder.path() / "other.json";
  // Valid JSON that names another application: parsing alone is not enough, and it must get the
  // same message as plain text.
  writeTextFile(otherJson, R"({"app": "something else", "version": 4})");

  ui::queueDialogAnswer(QVariant(pathText(notJson)));
  f.click("importBackup");
  EXPECT_EQ(f.takeMessage(),
            QStringLiteral("This file is not a valid Orvane Study backup. Choose a JSON backup "
                           "exported by Orvane Study."));
  EXPECT_EQ(ui::queuedDialogAnswers(), 0) << "no confirmation was asked";

  f.state().setLanguage("es");
  ui::queueDialogAnswer(QVariant(pathText(otherJson)));
  f.click("importBackup");
  EXPECT_EQ(f.takeMessage(),
            QStringLiteral("Este archivo no es una copia de seguridad válida de Orvane Study. "
                           "Elige una copia JSON exportada desde Orvane Study."));

  // A file that cannot be read gets the general import error with its reason, not the message
  // about an invalid backup.
  ui::queueDialogAnswer(QVariant(pathText(folder.path() / "gone.json")));
  f.click("importBackup");
  EXPECT_TRUE(f.takeMessage().startsWith(QStringLiteral("No se pudo importar la copia de seguridad: ")));
  // One comparison covers all three failed imports.
  EXPECT_EQ(encodedNow(f.state()), before);
}

TEST(SettingsBackup, DeleteAllOnlyWhenConfirmed) {
  SettingsFixture f;
  addTerm(f.state());
  const std::string before = encodedNow(f.state());

  ui::queueDialogAnswer(QVariant(false));
  f.click("deleteAllData");
  EXPECT_TRUE(ui::lastDialogAsked().startsWith(QStringLiteral("Delete ALL data?\n")));
  EXPECT_TRUE(f.takeMessage().isEmpty());
  EXPECT_EQ(encodedNow(f.state()), before);

  // Changed after the first check, so that the last expectation can tell a kept preference from
  // one reset by the deletion.
  f.state().setSettings(f.state().settings().withBreakMinutes(15));
  ui::queueDialogAnswer(QVariant(true));
  QTest::keyClick(f.find<QWidget>("deleteAllData"), Qt::Key_Return);
  // Enter acts as an animated click, which lands a moment later.
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.state().courses()->empty(); }));
  EXPECT_EQ(f.takeMessage(), QStringLiteral("All data deleted."));
  EXPECT_TRUE(f.state().courses()->empty());
  EXPECT_TRUE(f.state().sessions()->empty());
  EXPECT_TRUE(f.state().tasks()->empty());
  EXPECT_EQ(f.state().settings().breakMinutes, 15) << "preferences stay";
}

TEST(SettingsBackup, TheRestoreRowPutsBackAChosenPointAfterAsking) {
  SettingsFixture f;
  // Attached before the term is deleted, since the deletion is what takes the point restored
  // below.
  RestorePoints points{*f.harness.db, f.harness.dir.path()};
  f.state().setRestorePoints(&points);
  addTerm(f.state());
  const std::string before = encodedNow(f.state());
  f.state().deleteAllData();  // takes a point of the term first

  // The click on the row blocks until the dialog closes, so the work is queued beforehand and runs
  // inside the dialog's own event loop. A failed ASSERT in the lambda leaves only the lambda; this
  // flag then stays false and the check after the click reports it.
  bool restored = false;
  // The row opens the dialog modally: act in it once it shows.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<screens::RestorePointsDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    ui::queueDialogAnswer(QVariant(true));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("restorePointsRestore")),
                      Qt::LeftButton);
    restored = true;
  });
  f.click("restorePoints");
  EXPECT_TRUE(restored);
  EXPECT_TRUE(ui::lastDialogAsked().startsWith(QStringLiteral("Restore this state?\n")));
  // The restored state must encode exactly as the term did before the deletion.
  EXPECT_EQ(encodedNow(f.state()), before);
  EXPECT_TRUE(f.takeMessage().startsWith(QStringLiteral("Restored the state of ")));
}

}  // namespace
}  // namespace orvane
