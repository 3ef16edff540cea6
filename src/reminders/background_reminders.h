#pragma once
// Whether reminders go on while the window is closed, as the settings show and change it.

namespace orvane {

class BackgroundReminders {
 public:
  virtual ~BackgroundReminders() = default;

  virtual bool enabled() const = 0;
  // Starts the reminder agent with the desktop session and now, or stops it.
  virtual void setEnabled(bool on) = 0;
};

}  // namespace orvane
