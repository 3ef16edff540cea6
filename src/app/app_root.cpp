#include "app/app_root.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLibraryInfo>
#include <QPropertyAnimation>
#include <QShortcut>
#include <QStackedWidget>

#include "models/product_name.h"
#include "platform/startup_trace.h"
#include "platform/system_color_scheme.h"
#include "platform/utf8.h"
#include "screens/shell/home_shell.h"
#include "screens/shell/shortcut_list.h"
#include "state/app_state.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/look_style.h"
#include "ui/message_bar.h"
#include "ui/page_stack.h"

namespace orvane {

AppRoot::AppRoot(AppScope& scope, platform::SystemColorScheme& systemScheme, QWidget* parent)
    : QMainWindow(parent), scope_(scope), systemScheme_(systemScheme) {
  setWindowTitle(fromUtf8(kProductName));
  setMinimumSize(360, 480);
  // Palette, font and theme first, so that the screens are built in their final look.
  applyState();
  platform::startupMark("theme");
  shell_ = new screens::HomeShell(scope_);
  pageStack_ = new ui::PageStack(shell_);
  setCentralWidget(pageStack_);
  // The window opens with the page in focus, not the first button: no focus ring until Tab is used.
  shell_->pages()->setFocus();
  // A child of the window, not of the page stack: a stack shows assistive technologies its top page only.
  messageBar_ = new ui::MessageBar(scope_, this, shell_->bottomNavBar());
  connect(messageBar_, &ui::MessageBar::roomChanged, this, [this](int pixels) {
    messageRoom_ = pixels;
    keepClearOfMessages();
  });
  connect(pageStack_, &ui::PageStack::topChanged, this, &AppRoot::keepClearOfMessages);
  scope_.services().setWindowServices(this);
  // The window's, not the shell's: the list opens over the pages on top of the shell too.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, [this] { screens::showShortcutList(scope_, this); });
  // A text field in focus takes these keys for its own typing first (Qt's shortcut override).
  for (const auto& [keys, back] : {std::pair{QKeySequence(QStringLiteral("Ctrl+Z")), true},
                                   std::pair{QKeySequence(QStringLiteral("Ctrl+Shift+Z")), false},
                                   std::pair{QKeySequence(QStringLiteral("Ctrl+Y")), false}}) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this,
            [this, back] { back ? scope_.services().undo() : scope_.services().redo(); });
  }
  connect(&scope_, &AppScope::changed, this, &AppRoot::applyState);
  connect(&systemScheme_, &platform::SystemColorScheme::changed, this, &AppRoot::applyState);
}

AppRoot::~AppRoot() {
  scope_.services().setWindowServices(nullptr);
}

void AppRoot::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  if (isMinimized())
    scope_.minuteClock().pause();
  else
    scope_.minuteClock().resume();
}

void AppRoot::closeEvent(QCloseEvent* event) {
  if (!pageStack_->mayCloseAll()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

void AppRoot::showMessage(const QString& message) {
  messageBar_->enqueue(message);
}

void AppRoot::showChangeMessage(const QString& message, std::function<void()> undo) {
  messageBar_->enqueue(message, std::move(undo));
}

void AppRoot::keepClearOfMessages() {
  // Over the bottom bar the message covers the shell's pages only; elsewhere the whole window's bottom.
  const bool overBottomBar = pageStack_->top() == shell_ && shell_->bottomNavBar()->isVisible();
  shell_->pages()->setContentsMargins(0, 0, 0, overBottomBar ? messageRoom_ : 0);
  pageStack_->setContentsMargins(0, 0, 0, overBottomBar ? 0 : messageRoom_);
}

void AppRoot::pushPage(QWidget* page) {
  pageStack_->push(page);
}

bool AppRoot::closePage(QWidget* page) {
  if (pageStack_->top() != page || page == shell_) return false;
  pageStack_->pop();
  return true;
}

ui::Brightness AppRoot::brightnessInEffect() const {
  switch (scope_.state().themeMode()) {
    case ThemeMode::light:
      return ui::Brightness::light;
    case ThemeMode::dark:
      return ui::Brightness::dark;
    case ThemeMode::system:
      break;
  }
  return systemScheme_.prefersDark() ? ui::Brightness::dark : ui::Brightness::light;
}

void AppRoot::applyState() {
  applyLanguage();
  const ui::Theme theme = ui::buildAppTheme(brightnessInEffect(), scope_.state().themeFlavor());
  if (themed_ && theme.brightness == scope_.theme().brightness && theme.flavor == scope_.theme().flavor)
    return;
  if (themed_ && isVisible()) fadeFromSnapshot();
  themed_ = true;
  ui::applyLook(theme);
  qApp->setFont(theme.text.bodyMedium.font);
  scope_.setTheme(theme);
}

void AppRoot::applyLanguage() {
  const QString language = QString::fromStdString(scope_.state().languageCode());
  QLocale::setDefault(QLocale(language));
  if (language == qtTextsLanguage_) return;
  qtTextsLanguage_ = language;
  // Qt's own texts (edit menus, standard buttons) follow the interface's language when installed.
  if (language != QLatin1String("en") &&
      qtTexts_.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtTexts_);
  else
    QCoreApplication::removeTranslator(&qtTexts_);
}

void AppRoot::fadeFromSnapshot() {
  // The old look stays on top as a picture and fades out over the new one.
  delete fade_;
  fade_ = new QLabel(this);
  fade_->setPixmap(grab());
  fade_->setGeometry(rect());
  fade_->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* opacity = new QGraphicsOpacityEffect(fade_);
  fade_->setGraphicsEffect(opacity);
  fade_->show();
  fade_->raise();
  auto* animation = new QPropertyAnimation(opacity, "opacity", fade_);
  animation->setDuration(kThemeFadeMilliseconds);
  animation->setStartValue(1.0);
  animation->setEndValue(0.0);
  connect(animation, &QPropertyAnimation::finished, fade_.data(), &QObject::deleteLater);
  animation->start();
}

}  // namespace orvane
