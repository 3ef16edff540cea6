#pragma once
// A reminder service that records what the state hands it, and can be told to fail.

#include <stdexcept>
#include <string>
#include <vector>

#include "state/reminder_service.h"

namespace orvane::testing {

struct RecordingReminders : ReminderService {
  struct Sync {
    std::string language;
    std::vector<StudySession> sessions;
    std::vector<PlannerTask> tasks;
  };

  void setLanguage(std::string_view code) override {
    language = std::string(code);
    if (failing) throw std::runtime_error("notification service gone");
  }
  void syncSchedule(const std::vector<StudySession>& sessions, const std::vector<Course>&,
                    const PlannerSettings&, const std::vector<PlannerTask>& tasks) override {
    syncs.push_back({language, sessions, tasks});
  }

  std::string language;
  std::vector<Sync> syncs;
  bool failing = false;
};

}  // namespace orvane::testing
