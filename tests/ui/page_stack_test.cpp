#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "screens/courses/course_edit_screen.h"
#include "ui/bottom_sheet.h"
#include "ui/leave_guard.h"
#include "ui/page_stack.h"
#include "window_fixture.h"

namespace orvane {
namespace {

using testing::WindowFixture;

QWidget* pageWithField(const char* name) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  auto* field = new QLineEdit(page);
  field->setObjectName(QStringLiteral("field"));
  page->setFocusProxy(field);
  return page;
}

// A long page in a scroll area, as the course editor is: its first frame must not show it squeezed.
TEST(PageStack, APageIsLaidOutInFullByItsFirstFrame) {
  WindowFixture f(420, 860);
  auto* editor = new screens::CourseEditScreen(*f.scope, std::nullopt);
  f.window->pageStack()->push(editor);
  // The events of one frame, no more.
  QApplication::processEvents();
  for (const char* name : {"credits", "lecturesPerWeek"}) {
    auto* field = editor->findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(field->height(), field->sizeHint().height()) << name;
  }
}

TEST(PageStack, BackClosesOnlyPagesOnTopAndGivesTheFocusBack) {
  WindowFixture f;
  ui::PageStack* stack = f.window->pageStack();
  ASSERT_NE(stack, nullptr);
  auto* before = new QPushButton(QStringLiteral("before"), &f.shell());
  before->show();
  before->setFocus();

  QPointer<QWidget> first = pageWithField("first");
  stack->push(first);
  EXPECT_EQ(stack->top(), first);
  EXPECT_FALSE(f.shell().isVisible());
  QPointer<QWidget> second = pageWithField("second");
  stack->push(second);
  EXPECT_EQ(QApplication::focusWidget()->parentWidget(), second);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
  QApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(second.isNull());
  EXPECT_EQ(stack->top(), first);
  EXPECT_EQ(QApplication::focusWidget()->parentWidget(), first);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(stack->top(), &f.shell());
  EXPECT_EQ(QApplication::focusWidget(), before);

  stack->pop();  // the shell is never closed
  EXPECT_EQ(stack->depth(), 1);
}

// A page that answers the question before it goes as the test says, counting the questions.
struct GuardedPage : QWidget, ui::LeaveGuard {
  bool confirmLeave() override {
    ++asked;
    return agrees;
  }
  bool agrees = false;
  int asked = 0;
};

// The focus goes from the page below straight to where the new page starts, not through the page's
// first control on the way: a screen reader would otherwise say nothing of the control it ends on.
TEST(PageStack, APushedPageTakesTheFocusStraightToWhereItStarts) {
  WindowFixture f;
  f.window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
  auto* before = new QPushButton(QStringLiteral("before"), &f.shell());
  before->show();
  before->setFocus();
  // A page whose first control is its back arrow, and which starts on its field.
  auto* page = new QWidget;
  auto* back = new QPushButton(QStringLiteral("Back"), page);
  auto* field = new QLineEdit(page);
  page->setFocusProxy(field);
  int backFocused = 0;
  QObject::connect(qApp, &QApplication::focusChanged, back, [&backFocused, back](QWidget*, QWidget* now) {
    if (now == back) ++backFocused;
  });
  f.window->pageStack()->push(page);
  EXPECT_EQ(QApplication::focusWidget(), field);
  EXPECT_EQ(backFocused, 0);
}

TEST(PageStack, AGuardedPageGoesOnlyWhenItAgreesAndTheWindowAsksEveryPageOnTop) {
  WindowFixture f;
  ui::PageStack* stack = f.window->pageStack();
  auto* lower = new GuardedPage;
  auto* upper = new GuardedPage;
  stack->push(lower);
  stack->push(upper);

  EXPECT_FALSE(stack->back());
  EXPECT_EQ(stack->top(), upper);
  EXPECT_FALSE(f.window->close());
  EXPECT_EQ(upper->asked, 2);
  EXPECT_EQ(lower->asked, 0) << "asked from the top down, up to the first refusal";

  upper->agrees = true;
  EXPECT_FALSE(f.window->close());
  EXPECT_EQ(upper->asked, 3);
  EXPECT_EQ(lower->asked, 1);
  EXPECT_TRUE(f.window->isVisible());

  upper->agrees = false;
  stack->pop();  // as after a save: closed without a question
  EXPECT_EQ(stack->top(), lower);
  lower->agrees = true;
  EXPECT_TRUE(stack->back());
  EXPECT_EQ(stack->depth(), 1);
  EXPECT_FALSE(stack->back()) << "the shell is never closed";
  EXPECT_TRUE(f.window->close());
}

TEST(BottomSheet, ModalOverTheWindowUntilEscOrABackdropClick) {
  WindowFixture f;
  ui::BottomSheet* sheet = ui::BottomSheet::create(*f.scope, &f.shell());
  auto* button = new QPushButton(QStringLiteral("inside"));
  sheet->content()->addWidget(button);
  QPointer<ui::BottomSheet> open = sheet;
  sheet->present();
  EXPECT_EQ(QApplication::focusWidget(), button);
  EXPECT_EQ(sheet->geometry(), f.window->rect());
  EXPECT_EQ(sheet->panel()->geometry().bottom(), sheet->rect().bottom());

  // The window underneath takes neither shortcuts nor the focus.
  QTest::keyClick(button, Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(f.shell().selected(), ui::Destination::dashboard);
  f.find<QWidget>("pages")->setFocus();
  EXPECT_TRUE(sheet->isAncestorOf(QApplication::focusWidget()) ||
              QApplication::focusWidget() == sheet->panel());

  QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(open.isNull() || open->isHidden());
  QTest::keyClick(f.window.get(), Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(f.shell().selected(), ui::Destination::courses);
}

}  // namespace
}  // namespace orvane
