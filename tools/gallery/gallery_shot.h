#pragma once
// One pass of the gallery: the window in one language and brightness, and where its pictures go.
// Each screen's views file draws its sheets and dialogs through it.

#include <QDir>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

#include "i18n/localized_formatting.h"

namespace orvane {
class AppRoot;
class AppScope;
}  // namespace orvane

namespace orvane::gallery {

struct WindowSize {
  const char* name;
  int width, height;
};

inline constexpr WindowSize kWindowSizes[] = {{"wide", 1280, 800}, {"narrow", 420, 860}};
// A page's width beside the side bar of the wide window.
inline constexpr int kBesideSideBar = 1280 - 240;

struct PseudoLanguage;

struct GalleryShot {
  AppScope& scope;
  AppRoot& window;
  QString language;  // a language code, or "pseudo"
  QString mode;      // "light" or "dark"
  QDir out;
  const PseudoLanguage* pseudo = nullptr;

  // The texts and formats of this pass, for a view that makes a scope of its own.
  LocalizedFormatting formatting() const;

  // "<view>-<language>-<mode>.png", or "<view>-<language>-<mode>-<size>.png".
  QString fileName(const QString& view, const char* size = nullptr) const;
  void save(QWidget& widget, const QString& fileName) const;
  void resize(const WindowSize& size) const;
  // Runs `ask`, which shows a modal question, takes the question's picture once it is up (and `arrange`
  // had its turn) and dismisses it.
  void saveQuestion(const QString& view, const std::function<void()>& ask,
                    const std::function<void(QDialog&)>& arrange = {}) const;
  // Lets animations of 200 ms (the side bar's fade, a sheet sliding up) finish before a picture.
  static void settle();
};

// The views of each screen beyond its page: sheets, dialogs, pages on top.
void renderCardViews(const GalleryShot& shot);
void renderCoursesViews(const GalleryShot& shot);
void renderTasksViews(const GalleryShot& shot);
void renderDashboardViews(const GalleryShot& shot);
void renderRestorePointsViews(const GalleryShot& shot);
void renderSettingsViews(const GalleryShot& shot);
void renderTimerViews(const GalleryShot& shot);
void renderCalendarViews(const GalleryShot& shot);
void renderCalendarByHandViews(const GalleryShot& shot);
// In every palette, not only the first: `flavor` names it in the file name.
void renderFocusRings(const GalleryShot& shot, const QString& flavor);
void renderProgressViews(const GalleryShot& shot, const QString& flavor);

}  // namespace orvane::gallery
