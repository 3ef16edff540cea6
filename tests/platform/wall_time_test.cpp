#include "platform/wall_time.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace std::chrono;

// The tests run in Central European time: UTC+1, and UTC+2 from the last Sunday of March at 02:00
// until the last Sunday of October at 03:00.
TEST(WallTimeTest, InstantUsesTheOffsetInForceOnThatDay) {
  struct Case {
    LocalDateTime wall;
    const char* utc;
  };
  for (const Case c :
       {Case{local_days{2025y / 3 / 29} + hours{9}, "2025-03-29T08:00:00.000Z"},
        Case{local_days{2025y / 3 / 30} + hours{9}, "2025-03-30T07:00:00.000Z"},
        Case{local_days{2025y / 10 / 26} + hours{9} + minutes{30}, "2025-10-26T08:30:00.000Z"},
        Case{local_days{2025y / 7 / 1} + hours{23} + minutes{59} + seconds{30} + milliseconds{250},
             "2025-07-01T21:59:30.250Z"}}) {
    EXPECT_EQ(platform::instantOfWallTime(c.wall).toUTC().toString(Qt::ISODateWithMs).toStdString(), c.utc);
  }
}

TEST(WallTimeTest, TimeSkippedBySpringingForwardComesAsLongAfterTheChange) {
  const QDateTime instant = platform::instantOfWallTime(local_days{2025y / 3 / 30} + hours{2} + minutes{30});

  ASSERT_TRUE(instant.isValid());
  EXPECT_EQ(instant.toUTC().toString(Qt::ISODate).toStdString(), "2025-03-30T01:30:00Z");  // 03:30 local
}

}  // namespace
}  // namespace orvane
