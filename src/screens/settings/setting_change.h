#pragma once
// Every change the settings page makes goes through here, so that a store that refuses it is
// reported in the message bar instead of escaping the event loop.

#include <functional>

class QWidget;

namespace orvane {
class AppScope;
}

namespace orvane::screens {

// Runs `change`; a failure shows "Could not save: {error}" in the message bar of `context`.
void changeSetting(AppScope& scope, QWidget* context, const std::function<void()>& change);

}  // namespace orvane::screens
