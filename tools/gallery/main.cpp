// orvane-gallery --out DIR: renders the window offscreen to PNG, from the demo data and a fixed
// clock, in both languages, both brightnesses, every palette, wide and narrow.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "app/app_root.h"
#include "app/qt_behaviour.h"
#include "demo_data.h"
#include "gallery_shot.h"
#include "i18n/app_localizations.h"
#include "i18n/language.h"
#include "platform/system_color_scheme.h"
#include "platform/utf8.h"
#include "pseudo_language.h"
#include "screens/shell/home_shell.h"
#include "state/app_state.h"
#include "state/memory_preference_store.h"
#include "storage/app_database.h"
#include "ui/app_scope.h"
#include "ui/app_services.h"
#include "ui/clock_time_picker.h"
#include "ui/date_picker.h"
#include "ui/embedded_assets.h"
#include "ui/goal_ring.h"
#include "ui/message_bar.h"
#include "ui/switch_toggle.h"

namespace {

using namespace orvane;

// Owns the demo data and the one state that all passes share, and renders one combination of
// language, brightness and palette per call of render(). Each pass builds a new scope and window
// over that state.
class Gallery {
 public:
  // The database is filled before the state loads from it. The members used here are already
  // built, since they are initialised in their order of declaration before this body runs.
  explicit Gallery(const QString& outDir) : out_(outDir) {
    database_ = AppDatabase::open(data_.path().toStdString());
    gallery::fillDemoData(*database_);
    state_ = std::make_unique<AppState>(*database_, preferences_, nullptr, [] { return gallery::demoNow(); });
    state_->load();
  }

  // `pseudo` replaces the texts of `language` (whose formats stay) and names the pictures.
  void render(std::string_view language, ThemeMode mode, AppThemeFlavor flavor, bool everyView,
              const gallery::PseudoLanguage* pseudo = nullptr) {
    // The state outlives the pass and keeps its settings, so each pass sets all three, before the
    // scope and window are built from them.
    state_->setLanguage(language);
    state_->setThemeMode(mode);
    state_->setThemeFlavor(flavor);
    AppScope scope(*state_,
                   pseudo ? LocalizedFormatting(language, pseudo->texts()) : LocalizedFormatting(language));
    AppRoot window(scope, systemScheme_);
    // The shot only refers to the scope and window, so it must not outlive this call. Under the
    // pseudo-language its pictures are named "pseudo", although the state itself runs in the
    // replaced language.
    const gallery::GalleryShot shot{
        scope, window, pseudo ? pseudo->name : fromUtf8(language), QString::fromUtf8(nameOf(mode).data()),
        out_,  pseudo};
    for (const gallery::WindowSize& size : gallery::kWindowSizes) {
      shot.resize(size);
      window.show();
      for (const ui::Destination view : ui::kDestinations) {
        // Leaving the loop at the first other page works only while the dashboard comes first in
        // kDestinations. Placed later, it would not be drawn in the reduced passes.
        if (!everyView && view != ui::Destination::dashboard) break;
        window.shell()->select(view);
        // The picture waits for the animations that switching pages can start; otherwise it could
        // catch one halfway.
        gallery::GalleryShot::settle();
        // The palette is part of this name because these pages are drawn in each palette. Without
        // it the later passes would overwrite the earlier ones.
        shot.save(window, QStringLiteral("%1-%2-%3-%4-%5.png")
                              .arg(QLatin1String(ui::idOf(view)), shot.language, shot.mode,
                                   QString::fromUtf8(nameOf(flavor).data()), QLatin1String(size.name)));
      }
      // Puts the window back on the dashboard, so the next size and the views after the loop start
      // from the same page.
      window.shell()->select(ui::Destination::dashboard);
    }
    gallery::renderFocusRings(shot, QString::fromUtf8(nameOf(flavor).data()));
    gallery::renderProgressViews(shot, QString::fromUtf8(nameOf(flavor).data()));
    // Views named through fileName() alone carry no palette, so they are drawn for one palette per
    // language and brightness. A second one would write over the same files.
    if (everyView) {
      renderMessageBar(shot, flavor);
      gallery::renderDashboardViews(shot);
      renderControls(shot);
      gallery::renderCardViews(shot);
      gallery::renderCoursesViews(shot);
      gallery::renderTasksViews(shot);
      gallery::renderRestorePointsViews(shot);
      gallery::renderSettingsViews(shot);
      gallery::renderTimerViews(shot);
      gallery::renderCalendarViews(shot);
      gallery::renderCalendarByHandViews(shot);
    }
  }

 private:
  // The shared controls on their own: the goal ring and the time and date pickers.
  static void renderControls(const gallery::GalleryShot& shot) {
    // Each control is drawn on a bare widget of fixed size, which owns it as a child. The
    // backgrounds are filled so that the pictures show the palette's colour behind the control.
    AppScope& scope = shot.scope;
    QWidget card;
    card.setAutoFillBackground(true);
    card.resize(190, 190);
    auto* ring = new ui::GoalRing(scope, 150, &card);
    ring->move(20, 20);
    // 45 of 60 fills three quarters of the ring.
    ring->setProgress(45, 60);
    shot.save(card, shot.fileName(QStringLiteral("goal-ring")));
    QWidget switches;
    switches.setAutoFillBackground(true);
    switches.resize(150, 52);
    // Left as constructed, to stand beside the one that is switched on.
    auto* off = new ui::SwitchToggle(scope, &switches);
    off->move(10, 10);
    auto* on = new ui::SwitchToggle(scope, &switches);
    on->move(86, 10);
    on->setChecked(true);
    shot.save(switches, shot.fileName(QStringLiteral("switches")));
    // The time is in minutes after midnight: 18 * 60 + 5 = 1085, or 18:05.
    ui::ClockTimePicker picker(scope, 18 * 60 + 5);
    picker.resize(340, 520);
    shot.save(picker, shot.fileName(QStringLiteral("time-picker")));
    // The demo clock's day, written out so that the picture does not change with the real date.
    ui::DatePicker dates(scope, QDate(2026, 3, 11));
    dates.resize(360, 340);
    shot.save(dates, shot.fileName(QStringLiteral("date-picker")));
  }

  static void renderMessageBar(const gallery::GalleryShot& shot, AppThemeFlavor flavor) {
    // Reported once, ahead of the loop, so both sizes show the same message. It may stay up in the
    // window afterwards; renderCoursesViews() closes what is left at its end.
    shot.scope.services().reportChange(QString::fromStdString(plannedStudySessions(shot.scope.texts(), 12)));
    for (const gallery::WindowSize& size : gallery::kWindowSizes) {
      shot.resize(size);
      shot.save(shot.window, QStringLiteral("message-bar-%1-%2-%3-%4.png")
                                 .arg(shot.language, shot.mode, QString::fromUtf8(nameOf(flavor).data()),
                                      QLatin1String(size.name)));
    }
  }

  QDir out_;
  // Declared before the database, and the database and preferences before the state. Destruction
  // runs in reverse, so the state goes first and the directory is removed only after the database
  // is closed.
  QTemporaryDir data_;
  std::unique_ptr<AppDatabase> database_;
  MemoryPreferenceStore preferences_;
  std::unique_ptr<AppState> state_;
  // Never connected: the pictures do not depend on the desktop they are made on.
  platform::SystemColorScheme systemScheme_{QDBusConnection(QStringLiteral("orvane-no-bus"))};
};

}  // namespace

int main(int argc, char* argv[]) {
  // Qt reads the platform when the application object is built, so this has to come first. A value
  // already set in the environment wins, which allows a run on a real display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("orvane-gallery"));
  installQtBehaviour();
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Renders every view of Orvane Study to PNG files."));
  parser.addHelpOption();
  parser.addOption(
      {QStringLiteral("out"), QStringLiteral("Directory for the PNG files."), QStringLiteral("DIR")});
  // Ends the program itself on --help or an unknown option, so the code below sees only valid
  // arguments.
  parser.process(app);
  const QString out = parser.value(QStringLiteral("out"));
  // mkpath() also succeeds when the directory exists. showHelp() does not return: it exits with
  // code 2, so no rendering starts without a place to write.
  if (out.isEmpty() || !QDir().mkpath(out)) parser.showHelp(2);

  // Needs the application object, and has to precede the first window so that texts are measured
  // and drawn in these fonts.
  ui::loadEmbeddedFonts();
  Gallery gallery(out);
  // Six passes for each language, two brightnesses by three palettes. Only the two in emerald draw
  // every view; the rest stop at the dashboard, the focus rings and the progress page.
  for (const std::string_view language : supportedLanguageCodes())
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark})
      for (const AppThemeFlavor flavor :
           {AppThemeFlavor::emerald, AppThemeFlavor::orange, AppThemeFlavor::highContrast})
        gallery.render(language, mode, flavor, flavor == AppThemeFlavor::emerald);
  // Lives until after the render() call that borrows it. One pass is enough to find labels that
  // are too narrow: English formats, light, emerald, with every view.
  const gallery::PseudoLanguage pseudo;
  gallery.render("en", ThemeMode::light, AppThemeFlavor::emerald, true, &pseudo);
  return 0;
}
