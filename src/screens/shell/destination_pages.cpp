#include "screens/shell/destination_pages.h"

#include "screens/calendar/calendar_screen.h"
#include "screens/shell/placeholder_screen.h"

namespace orvane::screens {

QWidget* makeDestinationPage(AppScope& scope, int index) {
  switch (index) {
    case 1:
      return new CalendarScreen(scope);
    default:
      return new PlaceholderScreen(scope, index);
  }
}

}  // namespace orvane::screens
