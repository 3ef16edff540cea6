/*
 * Names, sizes and grabs the pictures of one pass, without an application event loop running.
 * Views resize the window, bring up what they want to show and call save(), which handles pending
 * events before it grabs. Modal questions block their caller, so they take another path, where a
 * timer does the work from inside the dialog's own loop.
 */
#include "gallery_shot.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "app/app_root.h"
#include "pseudo_language.h"
#include "state/app_state.h"
#include "ui/app_scope.h"

namespace orvane::gallery {

LocalizedFormatting GalleryShot::formatting() const {
  const std::string& code = scope.state().languageCode();
  return pseudo ? LocalizedFormatting(code, pseudo->texts()) : LocalizedFormatting(code);
}

// In English and light mode, "cards" becomes "cards-en-light.png", and with the size "wide" it
// ends in "-light-wide.png".
QString GalleryShot::fileName(const QString& view, const char* size) const {
  QString name = QStringLiteral("%1-%2-%3").arg(view, language, mode);
  if (size) name += QLatin1Char('-') + QLatin1String(size);
  return name + QStringLiteral(".png");
}

void GalleryShot::save(QWidget& widget, const QString& name) const {
  QApplication::processEvents();
  widget.grab().save(out.filePath(name));
}

void GalleryShot::resize(const WindowSize& size) const {
  window.resize(size.width, size.height);
  QApplication::processEvents();
}

void GalleryShot::saveQuestion(const QString& view, const std::function<void()>& ask,
                               const std::function<void(QDialog&)>& arrange) const {
  // Set before ask(), which returns only after the dialog closes. The dialog must be up within 300
  // ms, and rejecting it is what lets ask() return.
  QTimer::singleShot(300, [this, view, arrange] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      if (arrange) {
        arrange(*dialog);
        QApplication::processEvents();
      }
      save(*dialog, fileName(view));
      dialog->reject();
    }
  });
  ask();
}

void GalleryShot::settle() {
  QEventLoop loop;
  QTimer::singleShot(250, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace orvane::gallery
