#include "screens/shell/destination_pages.h"

#include "screens/settings/settings_screen.h"
#include "screens/shell/placeholder_screen.h"

namespace orvane::screens {

QWidget* makeDestinationPage(AppScope& scope, int index) {
  switch (index) {
    case 4:
      return new SettingsScreen(scope);
    default:
      return new PlaceholderScreen(scope, index);
  }
}

}  // namespace orvane::screens
