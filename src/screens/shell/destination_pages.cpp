#include "screens/shell/destination_pages.h"

#include "screens/shell/placeholder_screen.h"

namespace orvane::screens {

QWidget* makeDestinationPage(AppScope& scope, int index) {
  switch (index) {
    default:
      return new PlaceholderScreen(scope, index);
  }
}

}  // namespace orvane::screens
