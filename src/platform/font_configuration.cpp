#include "platform/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace orvane::platform {

void readFontConfiguration() {
  // The library's own configuration, the one the toolkit takes too; a failure here is met again there.
  static_cast<void>(FcInit());
}

}  // namespace orvane::platform
