/*
 * Selects study sessions by day and writes them as JSON or as a tab-separated table.
 * sessionsBetween makes the filtered copy that either writer can take. The table also needs the
 * AppState, because a session holds the ids of its course and topic, and their names are looked up
 * there.
 */
#include "cli/session_listing.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "state/app_state.h"

namespace orvane::cli {
namespace {

// Pads a clock part to two digits: start minute 545 gives 545 / 60 = 9 and 545 % 60 = 5, so
// "09:05".
std::string twoDigits(std::int64_t value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

// "2025-03-07" from the stored form "2025-03-07T00:00:00.000".
std::string dayText(CalendarDay day) {
  return toDateText(day).substr(0, 10);
}

std::string topicName(const AppState& state, const std::optional<std::int64_t>& topicId) {
  const auto& topics = *state.topics();
  // A session without a topic ends at "-" as well: an empty optional equals no id, so the search
  // runs to the end.
  const auto it = std::find_if(topics.begin(), topics.end(), [&](const Topic& t) { return t.id == topicId; });
  return it == topics.end() ? "-" : it->name;
}

std::string tabSeparated(std::span<const std::string> fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i == 0 ? "" : "\t") + fields[i];
  return line;
}

}  // namespace

std::vector<StudySession> sessionsBetween(const AppState& state, std::optional<CalendarDay> from,
                                          std::optional<CalendarDay> to) {
  std::vector<StudySession> chosen;
  // An absent bound lets its half of the test pass, so with neither given the whole list is
  // copied.
  std::copy_if(state.sessions()->begin(), state.sessions()->end(), std::back_inserter(chosen),
               [&](const StudySession& s) { return (!from || s.date >= *from) && (!to || s.date <= *to); });
  return chosen;
}

Json sessionsJson(const std::vector<StudySession>& sessions) {
  Json list = Json::array();
  for (const StudySession& session : sessions) list.push_back(session.toJson());
  return list;
}

std::string sessionsTable(const AppState& state, const std::vector<StudySession>& sessions) {
  std::string table;
  for (const StudySession& s : sessions) {
    const auto course = state.courseById(s.courseId);
    const std::string fields[] = {
        std::to_string(s.id),
        dayText(s.date),
        twoDigits(s.startMinute / 60) + ":" + twoDigits(s.startMinute % 60),
        std::to_string(s.durationMinutes),
        std::string(nameOf(s.type)),
        std::string(nameOf(s.status)),
        course ? course->name : "-",
        topicName(state, s.topicId),
        s.selfAssessment ? std::to_string(*s.selfAssessment) : "-",
        s.addedByHand    ? "added"
        : s.placedByHand ? "placed"
                         : "-",
    };
    table += tabSeparated(fields) + "\n";
  }
  return table;
}

}  // namespace orvane::cli
