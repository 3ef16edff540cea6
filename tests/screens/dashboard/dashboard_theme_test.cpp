#include <gtest/gtest.h>
#include <QLabel>

#include "dashboard_fixture.h"

namespace orvane {
namespace {

using namespace std::chrono;
using testing::kDashboardToday;
using testing::StateHarness;
using testing::WindowFixture;
using testing::WindowOptions;

// Four courses, each with an exam and two sessions a day for three weeks around today, some done.
void seedBusyTerm(StateHarness& h) {
  std::vector<StudySession> sessions;
  for (int c = 0; c < 4; ++c) {
    Course course = testing::makeCourse("Course " + std::to_string(c));
    course.colorIndex = c;
    const std::int64_t id = h.db->insertCourse(course);
    h.db->insertExam(testing::makeExam(id, kDashboardToday + days{3 + 4 * c}));
    for (int d = -10; d <= 10; ++d)
      for (const std::int64_t start : {480 + 60 * c, 1020 + 60 * c})
        sessions.push_back(testing::makeSession(id, kDashboardToday + days{d}, start,
                                                d < 0 ? SessionStatus::done : SessionStatus::planned));
  }
  h.db->insertSessions(sessions);
  h.state->load();
}

void darkOrange(StateHarness& h) {
  h.state->setThemeMode(ThemeMode::dark);
  h.state->setThemeFlavor(AppThemeFlavor::orange);
}

struct LabelLook {
  QString name, text;
  QFont font;
  QRgb color;
};

std::vector<LabelLook> labelLooks(WindowFixture& f) {
  std::vector<LabelLook> looks;
  for (const QLabel* label : f.shell().page(ui::Destination::dashboard)->findChildren<QLabel*>())
    if (label->isVisible())
      looks.push_back({label->objectName(), label->text(), label->font(),
                       label->palette().color(label->foregroundRole()).rgba()});
  return looks;
}

// A live switch of brightness and palette must leave every label as a window opened in the new look
// shows it: the same type (a restyle after a font was set must not drop it) and the new colour.
// The windows take turns, since each sets the application's look. The first window of a program
// leaves its picture-only labels in Qt's default font, which no later window does; one is opened
// first so that the test compares the switch, whichever test ran before it.
TEST(DashboardTheme, ASwitchGivesEveryLabelTheNewColourAndKeepsItsType) {
  { WindowFixture first({.height = 1000, .seed = darkOrange}); }
  std::vector<LabelLook> opened;
  {
    WindowFixture fresh({.height = 1000, .seed = [](StateHarness& h) {
                           seedBusyTerm(h);
                           darkOrange(h);
                         }});
    opened = labelLooks(fresh);
  }
  WindowFixture live({.height = 1000, .seed = [](StateHarness& h) {
                        seedBusyTerm(h);
                        h.state->setThemeMode(ThemeMode::light);
                      }});
  darkOrange(live.harness);
  QApplication::processEvents();
  const std::vector<LabelLook> switched = labelLooks(live);
  ASSERT_EQ(switched.size(), opened.size());
  ASSERT_GT(switched.size(), 20u);
  for (std::size_t i = 0; i < switched.size(); ++i) {
    SCOPED_TRACE(switched[i].name.toStdString() + " \"" + switched[i].text.toStdString() + "\"");
    EXPECT_EQ(switched[i].text, opened[i].text);
    EXPECT_EQ(switched[i].font, opened[i].font);
    EXPECT_EQ(switched[i].color, opened[i].color);
  }
}

}  // namespace
}  // namespace orvane
