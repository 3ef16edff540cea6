#include "ui/app_scope.h"

#include <QWidget>
#include <utility>

#include "i18n/localized_error.h"
#include "models/diagnostics.h"
#include "platform/utf8.h"
#include "platform/wall_clock_watch.h"
#include "state/history_texts.h"
#include "ui/window_services.h"

namespace orvane {

AppScope::AppScope(AppState& state, QObject* parent)
    : AppScope(state, LocalizedFormatting(state.languageCode()), parent) {}

AppScope::AppScope(AppState& state, LocalizedFormatting formatting, QObject* parent)
    : QObject(parent),
      state_(state),
      listener_(state.addListener([this] { onStateChanged(); })),
      theme_(ui::buildAppTheme(ui::Brightness::dark, state.themeFlavor())),
      minuteClock_([&state] { return state.now(); }),
      formatting_(std::move(formatting)) {
  connect(&platform::WallClockWatch::instance(), &platform::WallClockWatch::jumped, &minuteClock_,
          &ui::MinuteClock::catchUp);
}

AppScope::~AppScope() {
  state_.removeListener(listener_);
}

void AppScope::onStateChanged() {
  if (formatting_.languageCode() != state_.languageCode()) {
    formatting_ = LocalizedFormatting(state_.languageCode());
    formatting_.setDesktopUses24Hour(desktopUses24Hour_);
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

void AppScope::showMessage(const QString& message) const {
  if (windowServices_)
    windowServices_->showMessage(message);
  else
    logDiagnostic(DiagnosticSource::window, "No window to show the message: " + message.toStdString());
}

void AppScope::reportChange(const QString& message) {
  if (windowServices_)
    windowServices_->showChangeMessage(message, [this] { undo(); });
  else
    logDiagnostic(DiagnosticSource::window, "No window to show the message: " + message.toStdString());
}

void AppScope::undo() {
  stepHistory(true);
}

void AppScope::redo() {
  stepHistory(false);
}

void AppScope::stepHistory(bool back) {
  try {
    const HistoryStep step = back ? state_.undo() : state_.redo();
    showMessage(QString::fromStdString(historyStepMessage(step, back, texts())));
  } catch (const std::exception& error) {
    showMessage((back ? i18n("Could not undo: ") : i18n("Could not redo: ")) +
                QString::fromStdString(localizedError(error, texts())));
  }
}

void AppScope::pushPage(QWidget* page) const {
  if (windowServices_) {
    windowServices_->pushPage(page);
    return;
  }
  logDiagnostic(DiagnosticSource::window, "No window to show the page " + page->objectName().toStdString());
  page->deleteLater();
}

bool AppScope::closePage(QWidget* page) const {
  return windowServices_ && windowServices_->closePage(page);
}

QString AppScope::timeOfDay(int hour, int minute) const {
  return QString::fromStdString(formatting_.timeOfDay(hour, minute));
}

}  // namespace orvane
