#include "platform/single_instance.h"

#include <signal.h>

#include <fstream>

#include <gtest/gtest.h>
#include <QLockFile>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "host/program_run.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

namespace orvane {
namespace {

using platform::SingleInstance;
using testing::ProgramRun;

class SingleInstanceTest : public ::testing::Test {
 protected:
  // The sockets of this test's programs, and those a killed one leaves, stay in the test's directory.
  SingleInstanceTest() : runtimeBefore(qgetenv("XDG_RUNTIME_DIR")) {
    const std::filesystem::path runtime = home.path() / "run";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.string()));
  }
  ~SingleInstanceTest() override {
    if (runtimeBefore.isEmpty())
      qunsetenv("XDG_RUNTIME_DIR");
    else
      qputenv("XDG_RUNTIME_DIR", runtimeBefore);
  }

  std::filesystem::path dataHome() const { return home.path() / "share"; }
  std::filesystem::path dataDir() const { return dataHome() / "orvane-study"; }
  std::filesystem::path lockFile() const { return dataDir() / SingleInstance::kLockFileName; }

  testing::TempDir home;
  QByteArray runtimeBefore;
};

TEST_F(SingleInstanceTest, ASecondStartRaisesTheFirstWindowAndEndsWithSuccess) {
  SingleInstance first(dataDir());
  ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
  QSignalSpy raised(&first, &SingleInstance::raiseRequested);

  ProgramRun second(dataHome(), {"--quit-after-first-frame"});
  EXPECT_EQ(second.waitForExit(), 0);
  EXPECT_EQ(second.output(), "") << "it showed no window of its own";
  EXPECT_TRUE(testing::waitUntil([&] { return raised.count() == 1; }));
}

TEST_F(SingleInstanceTest, ASecondStartBringsTheMinimisedFirstWindowToTheFront) {
  SingleInstance first(dataDir());
  ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
  QWidget window;
  first.raiseOnRequest(window);
  window.showMinimized();
  ASSERT_TRUE(testing::waitUntil([&] { return window.isMinimized(); }));

  ProgramRun second(dataHome(), {"--quit-after-first-frame"});
  EXPECT_EQ(second.waitForExit(), 0);
  EXPECT_TRUE(testing::waitUntil([&] { return !window.isMinimized() && window.isActiveWindow(); }));
}

TEST_F(SingleInstanceTest, AFirstProgramThatDoesNotAnswerIsNotTakenForRaised) {
  SingleInstance first(dataDir());
  ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
  QSignalSpy raised(&first, &SingleInstance::raiseRequested);

  // The first handles no events meanwhile, as a hung program would: its socket still takes the request.
  SingleInstance second(dataDir());
  EXPECT_EQ(second.claim(std::chrono::milliseconds{600}), SingleInstance::Claim::otherSilent);
  EXPECT_EQ(raised.count(), 0);
}

TEST_F(SingleInstanceTest, TwoStartsOfTheProgramLeaveOneRunning) {
  ProgramRun first(dataHome());
  ASSERT_TRUE(testing::waitForFile(lockFile()));
  ProgramRun second(dataHome());
  EXPECT_EQ(second.waitForExit(), 0);

  // The first still holds the directory and answers.
  SingleInstance third(dataDir());
  EXPECT_EQ(third.claim(), SingleInstance::Claim::raisedOther);
}

TEST_F(SingleInstanceTest, ALockLeftByAKilledProgramDoesNotBlockTheNextStart) {
  {
    ProgramRun crashed(dataHome());
    ASSERT_TRUE(testing::waitForFile(lockFile()));
    crashed.kill(SIGKILL);
    EXPECT_EQ(crashed.waitForExit(), -1);
  }
  ASSERT_TRUE(std::filesystem::exists(lockFile())) << "the killed program left its lock";

  ProgramRun next(dataHome(), {"--quit-after-first-frame"});
  EXPECT_EQ(next.waitForExit(), 0);
  EXPECT_NE(next.output().find("first-frame"), std::string::npos) << "it opened its own window";
}

TEST_F(SingleInstanceTest, ALockFileWithoutItsOwnersDetailsIsTakenOver) {
  std::filesystem::create_directories(dataDir());
  std::ofstream(lockFile()).close();  // made, never written: the machine stopped in between
  std::filesystem::last_write_time(lockFile(),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
  SingleInstance next(dataDir());
  EXPECT_EQ(next.claim(), SingleInstance::Claim::first);
}

// A window of an earlier version, which kept its lock with Qt's lock file, may still be open as a
// new version starts, and the other way round: neither takes the directory from the other.
TEST_F(SingleInstanceTest, ALockKeptTheEarlierWayAndTheNewOneExcludeEachOther) {
  std::filesystem::create_directories(dataDir());
  const QString path = QString::fromStdString(lockFile().string());
  {
    QLockFile earlier(path);
    ASSERT_TRUE(earlier.tryLock(0));
    SingleInstance later(dataDir());
    EXPECT_EQ(later.claim(std::chrono::milliseconds{300}), SingleInstance::Claim::otherSilent);
  }
  SingleInstance first(dataDir());
  ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
  QLockFile earlier(path);
  earlier.setStaleLockTime(0);
  EXPECT_FALSE(earlier.tryLock(0));
  // What the earlier version did with a lock file that names no owner.
  EXPECT_FALSE(earlier.removeStaleLockFile());
  EXPECT_FALSE(earlier.tryLock(0));
}

TEST_F(SingleInstanceTest, ADifferentDataDirectoryStartsNormally) {
  SingleInstance first(dataDir());
  ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
  QSignalSpy raised(&first, &SingleInstance::raiseRequested);

  ProgramRun elsewhere(home.path() / "other-share", {"--quit-after-first-frame"});
  EXPECT_EQ(elsewhere.waitForExit(), 0);
  EXPECT_NE(elsewhere.output().find("first-frame"), std::string::npos);
  QCoreApplication::processEvents();
  EXPECT_EQ(raised.count(), 0);
}

}  // namespace
}  // namespace orvane
