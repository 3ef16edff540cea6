#pragma once
// What the state asks of the reminder service; the service itself lives with the reminders.

#include <string_view>

namespace orvane {

class ReminderService {
 public:
  virtual ~ReminderService() = default;

  // The language ("en" or "es") of the reminder texts from now on.
  virtual void setLanguage(std::string_view languageCode) = 0;
};

}  // namespace orvane
