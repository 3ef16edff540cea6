#include "platform/desktop_clock.h"

#include <QLocale>

namespace orvane::platform {

bool desktopUses24HourClock() {
  // Qt writes the day period as "AP" or "ap" (or "A"/"a") in its time patterns.
  return !QLocale::system().timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

}  // namespace orvane::platform
