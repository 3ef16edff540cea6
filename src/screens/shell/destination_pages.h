#pragma once
// The page shown for each destination of the home shell.

#include "ui/destination.h"

class QWidget;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

QWidget* makeDestinationPage(AppScope& scope, ui::Destination destination);

}  // namespace orvane::screens
