#pragma once
// What the main window offers the widgets inside it: the message bar and the pages on top of the shell.
// Reached through AppServices, so no widget looks a window part up.

#include <functional>

class QString;
class QWidget;

namespace orvane::ui {

class WindowServices {
 public:
  virtual ~WindowServices() = default;

  // Shows `message` in the message bar; it stays until the user closes it.
  virtual void showMessage(const QString& message) = 0;
  // The same for a message that reports a change: it offers "Undo", which calls `undo`.
  virtual void showChangeMessage(const QString& message, std::function<void()> undo) = 0;
  // Shows `page` on top of the shell and takes it over.
  virtual void pushPage(QWidget* page) = 0;
  // Closes `page` when it is the top page; false when it is not (then the caller disposes of it).
  virtual bool closePage(QWidget* page) = 0;
};

}  // namespace orvane::ui
