/*
 * Checks what the user is told after asking for a plan: the result code and the exact sentence, in
 * English and in Spanish. Each case prepares a state through the harness and then calls
 * runPlanAction once per catalogue on that same state, so the second call also shows that planning
 * again gives the same answer. The message follows the catalogue passed in. Cases that write to
 * the database directly must load the state again before planning, since the state works from what
 * it has loaded.
 */
#include <gtest/gtest.h>

#include "state/plan_action.h"
#include "storage/sqlite_connection.h"
#include "support/records.h"
#include "support/state_harness.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::makeCourse;
using testing::makeSession;

// A Friday, weekday 5 in the availability map, so the first day with study time is the day the
// clock stands on.
const CalendarDay kFriday = local_days{2025y / 3 / 7};
const Catalogue kEnglish("en");
const Catalogue kSpanish("es");

class PlanActionTest : public ::testing::Test {
 protected:
  // Writes give up on a lock at once: the failure is what is tested, not how long SQLite waits for it.
  PlanActionTest() : h(kFriday + 8h, 1ms) {}

  // A course that ends on `lastDay`, and study time on Fridays only.
  AppState& withCourseEnding(CalendarDay lastDay, std::int64_t fridayMinutes) {
    // The state belongs to the harness, and the returned reference is good only as long as that
    // lives.
    AppState& state = h.load();
    Course course = makeCourse("Algebra");
    course.endDate = lastDay;
    state.addCourse(course);
    // Weekdays left out of the map get no study time, so the number of Fridays up to lastDay
    // decides how many sessions fit. With 0 minutes there is a course but no time at all.
    state.setAvailability(Availability({{5, fridayMinutes}}));
    return state;
  }

  testing::StateHarness h;
};

TEST_F(PlanActionTest, WithoutACourseNothingIsPlanned) {
  AppState& state = h.load();
  const PlanActionOutcome english = runPlanAction(state, kEnglish);
  EXPECT_EQ(english.result, PlanActionResult::notReady);
  EXPECT_EQ(english.message, "Add a course first (Courses tab).");
  EXPECT_EQ(runPlanAction(state, kSpanish).message,
            "Primero añade una asignatura en la pestaña Asignaturas.");
}

TEST_F(PlanActionTest, WithoutStudyTimeThePlanIsLeftAlone) {
  AppState& state = withCourseEnding(kFriday + days{30}, 0);
  const std::int64_t courseId = state.courses()->front().id;
  // Inserted behind the state's back, hence the load that follows. Without it the state would not
  // know the session whose survival is checked at the end.
  h.db->insertSessions({makeSession(courseId, kFriday + days{1}, 600)});
  state.load();

  const PlanActionOutcome outcome = runPlanAction(state, kEnglish);
  EXPECT_EQ(outcome.result, PlanActionResult::notReady);
  EXPECT_EQ(outcome.message, "Set your available study time in Settings first.");
  EXPECT_EQ(runPlanAction(state, kSpanish).message,
            "Primero indica tu tiempo disponible para estudiar en Ajustes.");
  // Both runs were refused before planning began, so the session placed at 10:00 is still there
  // and still alone.
  ASSERT_EQ(state.sessions()->size(), 1u);
  EXPECT_EQ(state.sessions()->front().startMinute, 600);
}

TEST_F(PlanActionTest, ReportsHowManySessionsWerePlanned) {
  struct Case {
    CalendarDay lastDay;
    std::string english;
    std::string spanish;
  };
  // With 50 minutes each Friday, one session fits per Friday. A course ending on Thursday 6 March
  // has none left, one ending on the 7th has one, and one ending on the 14th has two. Zero takes
  // the plural form in both languages.
  const Case cases[] = {
      {kFriday - days{1}, "Planned 0 study sessions. Check the Calendar tab!",
       "Se han planificado 0 sesiones de estudio. ¡Consulta el Calendario!"},
      {kFriday, "Planned 1 study session. Check the Calendar tab!",
       "Se ha planificado 1 sesión de estudio. ¡Consulta el Calendario!"},
      {kFriday + days{7}, "Planned 2 study sessions. Check the Calendar tab!",
       "Se han planificado 2 sesiones de estudio. ¡Consulta el Calendario!"},
  };
  for (const Case& c : cases) {
    AppState& state = withCourseEnding(c.lastDay, 50);
    const PlanActionOutcome english = runPlanAction(state, kEnglish);
    EXPECT_EQ(english.result, PlanActionResult::planned);
    EXPECT_EQ(english.message, c.english);
    EXPECT_EQ(runPlanAction(state, kSpanish).message, c.spanish);
    // Empties the state for the next round; otherwise the courses would pile up and change the
    // counts.
    state.deleteAllData();
  }
}

TEST_F(PlanActionTest, SaysHowManySessionsThePlanKeptWhereTheStudentPlacedThem) {
  struct Case {
    int placed;
    std::string english;
    std::string spanish;
  };
  const Case cases[] = {
      {1, "Planned 2 study sessions. Kept 1 session you placed. Check the Calendar tab!",
       "Se han planificado 2 sesiones de estudio. Se mantiene 1 sesión que colocaste tú. ¡Consulta el "
       "Calendario!"},
      {2, "Planned 2 study sessions. Kept 2 sessions you placed. Check the Calendar tab!",
       "Se han planificado 2 sesiones de estudio. Se mantienen 2 sesiones que colocaste tú. ¡Consulta el "
       "Calendario!"},
  };
  for (const Case& c : cases) {
    AppState& state = withCourseEnding(kFriday + days{7}, 50);
    const std::int64_t courseId = state.courses()->front().id;
    // The placed sessions lie on Saturday, a day without study time, so they take no room from the
    // two Fridays and the planned count stays at 2. Starting at 600 and 660, the 50-minute
    // sessions do not overlap.
    for (int i = 0; i < c.placed; ++i)
      h.db->insertSessions({makeSession(courseId, kFriday + days{1}, 600 + 60 * i).withPlacedByHand(true)});
    state.load();
    const PlanActionOutcome english = runPlanAction(state, kEnglish);
    EXPECT_EQ(english.message, c.english);
    // The second run counts the placed sessions again, so the first must have kept them marked as
    // placed by hand.
    EXPECT_EQ(runPlanAction(state, kSpanish).message, c.spanish);
    state.deleteAllData();
  }
}

TEST_F(PlanActionTest, AFailureBecomesTheMessageInTheUsersLanguage) {
  // The course and the availability have to be saved before the lock is taken, as those writes
  // would fail too.
  AppState& state = withCourseEnding(kFriday + days{30}, 50);
  // Another connection holding the database makes every write fail.
  SqliteConnection other(h.dir.path() / AppDatabase::kFileName);
  other.execute("BEGIN EXCLUSIVE");

  const PlanActionOutcome english = runPlanAction(state, kEnglish);
  EXPECT_EQ(english.result, PlanActionResult::failed);
  // English shows SQLite's own text after the colon, while Spanish puts a general sentence there,
  // so no English words end up in a Spanish message.
  EXPECT_EQ(english.message, "Could not generate the plan: database is locked");
  EXPECT_EQ(runPlanAction(state, kSpanish).message,
            "No se pudo generar el plan: No se pudo completar la operación. Inténtalo de nuevo.");
  // The failed runs must not leave sessions in memory that the database never stored.
  EXPECT_TRUE(state.sessions()->empty());
}

}  // namespace
}  // namespace orvane
