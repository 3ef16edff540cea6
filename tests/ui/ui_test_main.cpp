// Runs the widget tests offscreen inside one QApplication.

#include <gtest/gtest.h>
#include <QApplication>
#include <iostream>
#include <streambuf>
#include <string>

#include "app/qt_behaviour.h"
#include "ui/dialog_seam.h"
#include "ui/embedded_assets.h"

namespace {

// Answers a test queued for dialogs and did not use must not reach the next test.
class DialogAnswerReset : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { orvane::ui::clearDialogAnswers(); }
};

// A diagnostic of the window's services (a message or a page with no window to take it) is a fault of
// the test's subject. Every line still reaches standard error.
class WindowFaultWatch : public std::streambuf {
 public:
  explicit WindowFaultWatch(std::streambuf* out) : out_(out) {}

 protected:
  int overflow(int c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    line_ += traits_type::to_char_type(c);
    if (line_.back() == '\n') {
      if (line_.starts_with("[window] ")) ADD_FAILURE() << line_;
      line_.clear();
    }
    return out_->sputc(traits_type::to_char_type(c));
  }
  int sync() override { return out_->pubsync(); }

 private:
  std::streambuf* out_;
  std::string line_;
};

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  orvane::installQtBehaviour();
  orvane::ui::loadEmbeddedFonts();
  std::streambuf* const standardError = std::cerr.rdbuf();
  WindowFaultWatch watch(standardError);
  std::cerr.rdbuf(&watch);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new DialogAnswerReset);
  const int failed = RUN_ALL_TESTS();
  std::cerr.rdbuf(standardError);
  return failed;
}
