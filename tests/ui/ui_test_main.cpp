// Runs the widget tests offscreen inside one QApplication.

#include <gtest/gtest.h>
#include <QApplication>

#include "app/qt_behaviour.h"
#include "ui/app_scope.h"
#include "ui/dialog_seam.h"
#include "ui/embedded_assets.h"

namespace {

// Answers a test queued for dialogs and did not use must not reach the next test.
class DialogAnswerReset : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { orvane::ui::clearDialogAnswers(); }
};

QtMessageHandler qtDefaultHandler = nullptr;

// A request for the window's services with no window to take it is a fault of the test's subject.
void failOnWindowFaults(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg && context.category &&
      QLatin1String(context.category) == QLatin1String("orvane.window"))
    ADD_FAILURE() << message.toStdString();
  qtDefaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  orvane::installQtBehaviour();
  orvane::ui::loadEmbeddedFonts();
  qtDefaultHandler = qInstallMessageHandler(failOnWindowFaults);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new DialogAnswerReset);
  return RUN_ALL_TESTS();
}
