// Where the keyboard focus is, in every palette and brightness: a focused control of each kind (a
// side-bar destination, a text button, a small action, a card, a switch, a slider) cut out of the
// window with its surroundings, one under another on the page's background.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "app/app_root.h"
#include "gallery_shot.h"
#include "screens/shell/home_shell.h"

namespace orvane::gallery {
namespace {

struct FocusStop {
  ui::Destination page;
  const char* objectName;
};

// Each name must belong to a control visible on its page, or the run stops.
constexpr FocusStop kFocusStops[] = {
    {ui::Destination::dashboard, "sideBarItem0"},    {ui::Destination::dashboard, "timelineDone"},
    {ui::Destination::dashboard, "startNowButton"},  {ui::Destination::courses, "courseCard"},
    {ui::Destination::tasks, "addTaskButton"},       {ui::Destination::tasks, "taskCard"},
    {ui::Destination::settings, "sessionReminders"}, {ui::Destination::settings, "availability1"},
};

constexpr int kMargin = 12;

QImage focusedCutOut(QWidget& window, QWidget& control) {
  // The Tab reason makes the focus count as reached by keyboard, which styles may draw differently
  // from a click.
  control.setFocus(Qt::TabFocusReason);
  // Goes on up to the window, so a control within nested scroll areas is brought into view in each
  // of them.
  for (QWidget* above = control.parentWidget(); above; above = above->parentWidget())
    if (auto* scroll = qobject_cast<QScrollArea*>(above)) scroll->ensureWidgetVisible(&control);
  // Scrolling may still be pending, and the position is read only after it.
  QApplication::processEvents();
  const QRect area =
      QRect(control.mapTo(&window, QPoint()), control.size()).adjusted(-kMargin, -kMargin, kMargin, kMargin);
  // The margin may reach past the window's edge; the overlap keeps only what the window really
  // shows.
  return window.grab(area & window.rect()).toImage();
}

// As wide as the widest cut, with a gap below each: cuts 64 and 40 high give 64 + 12 + 40 + 12 =
// 128. The background fills the gaps and the space beside narrower cuts.
QImage stacked(const std::vector<QImage>& cuts, const QColor& background) {
  int width = 0;
  int height = 0;
  for (const QImage& cut : cuts) {
    width = std::max(width, cut.width());
    height += cut.height() + kMargin;
  }
  QImage sheet(width, height, QImage::Format_ARGB32);
  sheet.fill(background);
  QPainter painter(&sheet);
  int y = 0;
  for (const QImage& cut : cuts) {
    painter.drawImage(0, y, cut);
    y += cut.height() + kMargin;
  }
  return sheet;
}

}  // namespace

void renderFocusRings(const GalleryShot& shot, const QString& flavor) {
  shot.resize(kWindowSizes[0]);
  // A widget gets the keyboard focus only while its window is active.
  shot.window.activateWindow();
  std::vector<QImage> cuts;
  for (const FocusStop& stop : kFocusStops) {
    shot.window.shell()->select(stop.page);
    GalleryShot::settle();
    // Several widgets can share a name, as cards in a list do, and some may be hidden, so the
    // first visible one is taken.
    const QList<QWidget*> named = shot.window.findChildren<QWidget*>(QLatin1String(stop.objectName));
    const auto shown = std::find_if(named.begin(), named.end(), [](QWidget* w) { return w->isVisible(); });
    // Ends the program, so a renamed or hidden control cannot silently drop out of the sheet.
    if (shown == named.end()) qFatal("no visible control %s to focus", stop.objectName);
    cuts.push_back(focusedCutOut(shot.window, **shown));
  }
  shot.window.shell()->select(ui::Destination::dashboard);
  const QImage sheet = stacked(cuts, shot.window.palette().color(QPalette::Window));
  sheet.save(
      shot.out.filePath(QStringLiteral("focus-rings-%1-%2-%3.png").arg(shot.language, shot.mode, flavor)));
}

}  // namespace orvane::gallery
