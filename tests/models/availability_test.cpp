/*
 * Checks that Availability holds minutes for the weekdays 1 to 7, whatever map or JSON it is built
 * from. Numbers out of range are adjusted, but a key or value of the wrong kind throws.
 */
#include "models/availability.h"

#include <gtest/gtest.h>

#include "models/errors.h"

namespace orvane {
namespace {

using namespace std::chrono;

TEST(Availability, NormalisesAnyMap) {
  // 2000 is cut to the 1440 minutes of a day, -5 becomes 0, weekday 9 is dropped and missing days
  // get 0, so the week sums to 1440 + 45 = 1485.
  const Availability a({{1, 2000}, {3, -5}, {9, 60}, {5, 45}});
  EXPECT_EQ(a.minutesByWeekday(), (std::map<std::int64_t, std::int64_t>{
                                      {1, 1440}, {2, 0}, {3, 0}, {4, 0}, {5, 45}, {6, 0}, {7, 0}}));
  EXPECT_EQ(a.weeklyMinutes(), 1485);
}

TEST(Availability, DefaultsAreTwoHoursOnWeekdays) {
  const Availability a = Availability::defaults();
  EXPECT_EQ(a.weeklyMinutes(), 600);
  EXPECT_EQ(a.minutesOn(local_days{2025y / 3 / 7}), 120);  // a Friday
  EXPECT_EQ(a.minutesOn(local_days{2025y / 3 / 8}), 0);
  EXPECT_EQ(a.toJson().dump(), R"({"1":120,"2":120,"3":120,"4":120,"5":120,"6":0,"7":0})");
}

TEST(Availability, ReadsLenientlyButFailsOnNonNumbers) {
  EXPECT_EQ(Availability::fromJson(Json::parse(R"({"3":90})")).toJson().dump(),
            R"({"1":0,"2":0,"3":90,"4":0,"5":0,"6":0,"7":0})");
  // Fractions are cut off, and numbers too large for the integer type end at 1440 and do not wrap.
  EXPECT_EQ(
      Availability::fromJson(Json::parse(R"({"1":90.9,"2":-3,"4":1e300,"6":18446744073709551615,"8":5})"))
          .toJson()
          .dump(),
      R"({"1":90,"2":0,"3":0,"4":1440,"5":0,"6":1440,"7":0})");
  EXPECT_THROW(Availability::fromJson(Json::parse(R"({"mon":90})")), FormatException);
  EXPECT_THROW(Availability::fromJson(Json::parse(R"({"1":"90"})")), TypeError);
  EXPECT_THROW(Availability::fromJson(Json::parse(R"({"1":null})")), TypeError);
  EXPECT_THROW(Availability::fromJson(Json::parse("[1,2]")), TypeError);
}

}  // namespace
}  // namespace orvane
