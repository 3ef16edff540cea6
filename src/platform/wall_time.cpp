#include "platform/wall_time.h"

namespace orvane::platform {
namespace {

QDate qDateOf(std::chrono::local_days day) {
  const std::chrono::year_month_day date{day};
  return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
               static_cast<int>(static_cast<unsigned>(date.day())));
}

}  // namespace

QDateTime instantOfWallTime(LocalDateTime wallTime) {
  using namespace std::chrono;
  const local_days day = floor<days>(wallTime);
  const hh_mm_ss time{floor<milliseconds>(wallTime - day)};
  const QDate date = qDateOf(day);
  const QTime timeOfDay(static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                        static_cast<int>(time.seconds().count()),
                        static_cast<int>(time.subseconds().count()));
  const QDateTime instant(date, timeOfDay, Qt::LocalTime);
  if (instant.isValid()) return instant;
  // A time the clocks skip when they spring forward: read with the offset before the change, so 02:30
  // becomes 03:30, the moment as long after the change as the time was after its start.
  const int offsetBefore = QDateTime(date.addDays(-1), QTime(12, 0), Qt::LocalTime).offsetFromUtc();
  return QDateTime(date, timeOfDay, Qt::OffsetFromUTC, offsetBefore).toLocalTime();
}

}  // namespace orvane::platform
