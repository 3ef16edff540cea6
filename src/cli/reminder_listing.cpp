/*
 * Formats the coming reminders and the state of the agent, as tab-separated text or as JSON. Both
 * forms keep the order of the plan they are given, take the kind from kindOf and write moments as
 * local times, so they agree with each other. An absent agentPid stands for an agent that is not
 * running.
 */
#include "cli/reminder_listing.h"

namespace orvane::cli {
namespace {

// The kind is not a field of the reminder but is told from the notification's id; an id that is
// not a task's counts as a session.
const char* kindOf(const Reminder& reminder) {
  return isTaskNotificationId(reminder.notification.id) ? "task" : "session";
}

}  // namespace

std::string remindersTable(const std::vector<Reminder>& plan, std::optional<std::int64_t> agentPid) {
  std::string text = agentPid ? "agent: running (pid " + std::to_string(*agentPid) + ")\n"
                              : std::string("agent: not running\n");
  for (const Reminder& reminder : plan)
    text += toDateText(localTimeOf(reminder.at)) + '\t' + kindOf(reminder) + '\t' +
            reminder.notification.title + '\t' + reminder.notification.body + '\n';
  return text;
}

Json remindersJson(const std::vector<Reminder>& plan, std::optional<std::int64_t> agentPid) {
  Json reminders = Json::array();
  for (const Reminder& reminder : plan)
    reminders.push_back({{"at", toDateText(localTimeOf(reminder.at))},
                         {"kind", kindOf(reminder)},
                         {"id", reminder.notification.id},
                         {"title", reminder.notification.title},
                         {"body", reminder.notification.body},
                         {"eventAt", toDateText(localTimeOf(reminder.eventAt))}});
  return {{"agentRunning", agentPid.has_value()},
          {"agentPid", agentPid ? Json(*agentPid) : Json(nullptr)},
          {"reminders", std::move(reminders)}};
}

}  // namespace orvane::cli
