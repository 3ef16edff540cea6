#pragma once
// A page on top of the shell that may hold something the user would lose by leaving it (a draft, a
// running session). Back, Esc, Alt+Left and closing the window ask it before it goes.

namespace orvane::ui {

class LeaveGuard {
 public:
  virtual ~LeaveGuard() = default;

  // Asks the user when something would be lost; true when the page may go.
  virtual bool confirmLeave() = 0;
};

}  // namespace orvane::ui
