/*
 * Drives the restore points dialog over a real window, state and folder of points. The fixture
 * stores a small term; a test then makes points by deleting data, opens the dialog and works its
 * list and button. Confirmations are answered from a queue, so an answer must be queued before the
 * click or key that asks for it. The results are read from the state, the dialog and the window's
 * message.
 */
#include <gtest/gtest.h>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "screens/settings/restore_points_dialog.h"
#include "support/records.h"
#include "ui/dialog_seam.h"
#include "ui/message_bar.h"
#include "ui/window_fixture.h"

namespace orvane {
namespace {

using namespace std::chrono;

// A window whose state keeps restore points, with one course and two sessions stored.
struct Fixture : testing::WindowFixture {
  Fixture() {
    state().setRestorePoints(&points);
    BackupData term;
    // The ids are given outright: both sessions refer to course 3, which a later test deletes by
    // that number.
    term.courses = {testing::makeCourse("Algebra", 3)};
    term.sessions = {testing::makeSession(3, local_days{2026y / 3 / 9}, 600, SessionStatus::done, 1),
                     testing::makeSession(3, local_days{2026y / 3 / 12}, 600, SessionStatus::planned, 2)};
    // The state is still empty when this replaces it, so no point is taken; the test without
    // points relies on that.
    state().restoreBackup(term);
  }

  // Shown without blocking, so the test goes on and can work its widgets. A second call replaces
  // the earlier dialog.
  screens::RestorePointsDialog& open() {
    dialog = std::make_unique<screens::RestorePointsDialog>(*scope, &shell());
    dialog->show();
    return *dialog;
  }
  template <typename T>
  T* inDialog(const char* name) {
    // Needs open() to have been called first; gives null when no child has that name and type.
    return dialog->findChild<T*>(QString::fromLatin1(name));
  }

  // Built after the base class, whose database and folder it uses, and before the constructor body
  // hands its address to the state.
  RestorePoints points{*harness.db, harness.dir.path()};
  // Declared last so that it is destroyed first, before the window that is its parent.
  std::unique_ptr<screens::RestorePointsDialog> dialog;
};

TEST(RestorePointsDialog, RestoresTheChosenPointOnlyAfterTheUserConfirms) {
  Fixture f;
  f.state().deleteAllData();
  f.open();
  auto* list = f.inDialog<QListWidget>("restorePointList");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text().toStdString(),
            "Wed, Mar 11, 2026, 4:00 PM\nBefore deleting all data · 1 course · 2 sessions");
  // The entry is chosen from the start, so the restore button works without a click in the list.
  EXPECT_EQ(list->currentRow(), 0);
  auto* restore = f.inDialog<QPushButton>("restorePointsRestore");
  ASSERT_TRUE(restore->isEnabled());

  ui::queueDialogAnswer(QVariant(false));
  QTest::mouseClick(restore, Qt::LeftButton);
  EXPECT_TRUE(f.state().courses()->empty());
  EXPECT_TRUE(f.dialog->isVisible());
  EXPECT_TRUE(ui::lastDialogAsked().startsWith(
      QStringLiteral("Restore this state?\nAll courses, sessions and tasks are replaced by those of Wed, Mar "
                     "11, 2026, 4:00 PM.")));

  ui::queueDialogAnswer(QVariant(true));
  QTest::keyClick(list, Qt::Key_Return);  // Enter on an entry restores it too
  EXPECT_EQ(f.state().courses()->size(), 1u);
  EXPECT_EQ(f.state().sessions()->size(), 2u);
  EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
  EXPECT_EQ(f.message(), QStringLiteral("Restored the state of Wed, Mar 11, 2026, 4:00 PM."));
}

TEST(RestorePointsDialog, TheSpanishRestoreMessageEndsWithOneFullStop) {
  Fixture f;
  f.state().setLanguage("es");
  f.state().deleteAllData();
  f.open();
  ui::queueDialogAnswer(QVariant(true));
  QTest::keyClick(f.inDialog<QListWidget>("restorePointList"), Qt::Key_Return);
  EXPECT_EQ(f.message(), QStringLiteral("Se ha restaurado el estado de mié, 11 mar 2026, 16:00."));
}

TEST(RestorePointsDialog, SaysSoWhenThereAreNoPoints) {
  Fixture f;
  f.open();
  EXPECT_FALSE(f.inDialog<QListWidget>("restorePointList")->isVisible());
  EXPECT_TRUE(f.inDialog<QLabel>("restorePointsEmpty")->isVisible());
  EXPECT_FALSE(f.inDialog<QPushButton>("restorePointsRestore")->isEnabled());
}

TEST(RestorePointsDialog, ADamagedPointCannotBeChosenAndAFailedRestoreIsReported) {
  Fixture f;
  f.state().setLanguage("es");
  f.state().deleteCourse(3);
  f.harness.now += minutes(5);
  f.state().restoreBackup(BackupData{});  // nothing left to keep: no point
  // The state is empty again here, so this restore leaves no point either. Only the two deletions
  // do, at 16:00 and 16:10.
  f.state().restoreBackup([] {
    BackupData term;
    term.courses = {testing::makeCourse("Biology", 4)};
    return term;
  }());
  f.harness.now += minutes(5);
  f.state().deleteAllData();
  const auto all = f.points.list();
  ASSERT_EQ(all.size(), 2u);
  // The list puts the newest first, so entry 1 is the older point. It is cut short before the
  // dialog opens, so the dialog finds it damaged when it fills its list.
  std::filesystem::resize_file(f.points.folder() / (all[1].point.name + RestorePoints::kFileExtension), 100);

  f.open();
  auto* list = f.inDialog<QListWidget>("restorePointList");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text().toStdString(),
            "mié, 11 mar 2026, 16:10\nAntes de borrar todos los datos · 1 asignatura · 0 sesiones");
  EXPECT_EQ(list->item(1)->text().toStdString(),
            "mié, 11 mar 2026, 16:00\nAntes de eliminar una asignatura · Dañado, no se puede restaurar");
  EXPECT_FALSE(list->item(1)->flags() & Qt::ItemIsSelectable);

  // The point goes away while the dialog shows.
  std::filesystem::remove(f.points.folder() / (all[0].point.name + RestorePoints::kFileExtension));
  ui::queueDialogAnswer(QVariant(true));
  QTest::mouseClick(f.inDialog<QPushButton>("restorePointsRestore"), Qt::LeftButton);
  // The failed restore must leave the state as the deletion left it, empty.
  EXPECT_TRUE(f.state().courses()->empty());
  EXPECT_EQ(f.message(),
            QStringLiteral("No se pudo restaurar: No se pudo completar la operación. Inténtalo de nuevo."));
}

}  // namespace
}  // namespace orvane
