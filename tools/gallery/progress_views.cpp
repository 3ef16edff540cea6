// The Progress page over the demo data at its whole length, wide and narrow, and once more with the
// keyboard on a picture: the heatmap's today and a bar of the course weeks picked, their values read out.

#include <QApplication>

#include "gallery_shot.h"
#include "screens/progress/course_weeks_chart.h"
#include "screens/progress/progress_screen.h"
#include "screens/progress/study_heatmap_chart.h"
#include "ui/app_scope.h"

namespace orvane::gallery {

namespace {

void saveWhole(const GalleryShot& shot, screens::progress::ProgressScreen& page, const QString& view) {
  for (const WindowSize& size : kWindowSizes) {
    const int width = size.width > kBesideSideBar ? kBesideSideBar : size.width;
    page.resize(width, size.height);
    page.show();
    QApplication::processEvents();
    page.resize(width, page.widget()->heightForWidth(width));
    QApplication::processEvents();
    shot.save(page, shot.fileName(view, size.name));
  }
  page.hide();
}

}  // namespace

void renderProgressViews(const GalleryShot& shot, const QString& flavor) {
  screens::progress::ProgressScreen page(shot.scope);
  saveWhole(shot, page, QStringLiteral("progress-whole-") + flavor);
  page.heatmap()->setFocus();
  page.courseWeeks()->setCurrent(6);
  saveWhole(shot, page, QStringLiteral("progress-keyboard-") + flavor);
}

}  // namespace orvane::gallery
