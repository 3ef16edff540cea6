#include "screens/shell/destination_pages.h"

#include "screens/courses/courses_screen.h"
#include "screens/shell/placeholder_screen.h"

namespace orvane::screens {

QWidget* makeDestinationPage(AppScope& scope, int index) {
  switch (index) {
    case 2:
      return new CoursesScreen(scope);
    default:
      return new PlaceholderScreen(scope, index);
  }
}

}  // namespace orvane::screens
