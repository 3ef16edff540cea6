#include <gtest/gtest.h>
#include <QPushButton>

#include "support/records.h"
#include "ui/message_bar.h"
#include "ui/plan_action.h"
#include "window_fixture.h"

namespace orvane {
namespace {

using testing::WindowFixture;

ui::MessageBar* messageBar(WindowFixture& f) {
  return f.find<ui::MessageBar>("messageBar");
}

TEST(MessageBar, ShowsOneMessageAtATimeUntilClosed) {
  WindowFixture f;
  ui::showAppSnackBar(&f.shell(), QStringLiteral("first"));
  ui::showAppSnackBar(&f.shell(), QStringLiteral("second"));
  EXPECT_EQ(messageBar(f)->currentMessage(), QStringLiteral("first"));
  auto* close = messageBar(f)->findChild<QPushButton*>();
  EXPECT_EQ(close->text(), QStringLiteral("Close"));
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_EQ(messageBar(f)->currentMessage(), QStringLiteral("second"));
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_TRUE(messageBar(f)->currentMessage().isEmpty());
  f.state().setLanguage("es");
  EXPECT_EQ(close->text(), QStringLiteral("Cerrar"));
}

TEST(PlanAction, ReportsEachOutcome) {
  WindowFixture f;
  const auto run = [&] {
    ui::generatePlanWithFeedback(*f.scope, &f.shell());
    const QString message = messageBar(f)->currentMessage();
    messageBar(f)->closeCurrent();
    return message;
  };
  EXPECT_EQ(run(), QStringLiteral("Add a course first (Courses tab)."));
  Course course = orvane::testing::makeCourse("Algebra");
  course.startDate = f.state().today();
  course.endDate = f.state().today();
  f.state().addCourse(course);
  f.state().setAvailability(Availability({{1, 0}}));
  EXPECT_EQ(run(), QStringLiteral("Set your available study time in Settings first."));
  EXPECT_TRUE(f.state().sessions()->empty());

  // Wednesday at 16:00, one session of 50 minutes fits between 18:00 and 19:00.
  f.state().setAvailability(Availability({{3, 60}}));
  EXPECT_EQ(run(), QStringLiteral("Planned 1 study session. Check the Calendar tab!"));
  f.state().setAvailability(Availability({{3, 120}}));
  f.state().setLanguage("es");
  EXPECT_EQ(run(), QStringLiteral("Se han planificado 2 sesiones de estudio. ¡Consulta el Calendario!"));
}

}  // namespace
}  // namespace orvane
