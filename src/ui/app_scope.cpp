/*
 * Turns each listener call from the AppState into changed(), first bringing the formatting in line
 * with the state's language. Themes travel apart from this, through setTheme() and themeChanged().
 * Text lookups use the formatting in effect at the call, so widgets must ask again after
 * changed().
 */
#include "ui/app_scope.h"

#include <type_traits>
#include <utility>

#include "platform/utf8.h"
#include "platform/wall_clock_watch.h"
#include "state/app_state.h"
#include "ui/app_services.h"

namespace orvane {

AppScope::AppScope(AppState& state) : AppScope(state, LocalizedFormatting(state.languageCode())) {}

// Members are built in the header's order, so services_, which is handed this scope, comes after
// the theme, clock and formatting.
AppScope::AppScope(AppState& state, LocalizedFormatting formatting, std::filesystem::path dataDirectory)
    : state_(state),
      listener_(state.addListener([this] { onStateChanged(); })),
      theme_(ui::buildAppTheme(ui::Brightness::dark, state.themeFlavor())),
      minuteClock_([&state] { return state.now(); }),
      formatting_(std::move(formatting)),
      services_(std::make_unique<AppServices>(*this, std::move(dataDirectory))) {
  static_assert(std::is_same_v<decltype(listener_), AppState::ListenerId>);
  connect(&platform::WallClockWatch::instance(), &platform::WallClockWatch::jumped, &minuteClock_,
          &ui::MinuteClock::catchUp);
}

AppScope::~AppScope() {
  // The listener captures this, so it must not outlive the scope.
  state_.removeListener(listener_);
}

void AppScope::onStateChanged() {
  if (formatting_.languageCode() != state_.languageCode()) {
    // The new formatting is made from the language alone, so the desktop's clock preference is
    // carried over.
    const bool desktopUses24Hour = formatting_.desktopUses24Hour();
    formatting_ = LocalizedFormatting(state_.languageCode());
    formatting_.setDesktopUses24Hour(desktopUses24Hour);
  }
  Q_EMIT changed();
}

void AppScope::setTheme(const ui::Theme& theme) {
  theme_ = theme;
  Q_EMIT themeChanged();
}

QString AppScope::i18n(const char* source) const {
  return fromUtf8(texts().i18n(source));
}

QString AppScope::i18np(const char* one, const char* other, std::int64_t count) const {
  return fromUtf8(texts().i18np(one, other, count));
}

QString AppScope::timeOfDay(int hour, int minute) const {
  return QString::fromStdString(formatting_.timeOfDay(hour, minute));
}

}  // namespace orvane
