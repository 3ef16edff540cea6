#include "ui/app_scope.h"

#include "i18n/language.h"

namespace orvane {

AppScope::AppScope(AppState& state, QObject* parent)
    : QObject(parent),
      state_(state),
      listener_(state.addListener([this] { onStateChanged(); })),
      theme_(ui::buildAppTheme(ui::Brightness::dark, state.themeFlavor())),
      formatting_(state.languageCode()) {}

AppScope::~AppScope() {
  state_.removeListener(listener_);
}

void AppScope::onStateChanged() {
  if (formatting_.languageCode() != state_.languageCode())
    formatting_ = LocalizedFormatting(state_.languageCode());
  Q_EMIT changed();
}

void AppScope::setTheme(const ui::Theme& theme) {
  theme_ = theme;
  Q_EMIT themeChanged();
}

QString AppScope::text(const char* english, const char* spanish) const {
  const std::string_view chosen = pick(state_.languageCode(), english, spanish);
  return QString::fromUtf8(chosen.data(), static_cast<qsizetype>(chosen.size()));
}

QString AppScope::timeOfDay(int hour, int minute) const {
  return QString::fromStdString(formatting_.timeOfDay(hour, minute, desktopUses24Hour_));
}

}  // namespace orvane
