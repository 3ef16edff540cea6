#pragma once
// The six destinations of the home shell, in the order the navigation shows them.

#include <array>

namespace orvane::ui {

enum class Destination { dashboard, calendar, courses, tasks, progress, settings };

inline constexpr std::array kDestinations{Destination::dashboard, Destination::calendar,
                                          Destination::courses,   Destination::tasks,
                                          Destination::progress,  Destination::settings};

constexpr int indexOf(Destination destination) {
  return static_cast<int>(destination);
}

// A stable lower-case name, for file names and logs.
constexpr const char* idOf(Destination destination) {
  constexpr const char* ids[] = {"dashboard", "calendar", "courses", "tasks", "progress", "settings"};
  return ids[indexOf(destination)];
}

}  // namespace orvane::ui
