#pragma once
// The page shown for each destination of the home shell.

class QWidget;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

// A new page for the destination at `index` (the order of `destinations`).
QWidget* makeDestinationPage(AppScope& scope, int index);

}  // namespace orvane::screens
