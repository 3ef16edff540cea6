#pragma once
// What goes to the calendar server, one resource per record under the UID the calendar file gives
// it: the planned and done sessions from four weeks back on, the weekly classes, the exams, and every
// task (done ones marked completed). Built by the same event building as the calendar file.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_files/calendar_content.h"
#include "calendar_files/event_stamps.h"
#include "calendar_files/ical_handle.h"

namespace orvane {

inline constexpr std::chrono::days kPublishedPast{28};

struct PublishedResource {
  std::string uid;
  std::uint64_t digest = 0;  // of the component without its revision
  ical::Component component;
};

class PublishedCalendar {
 public:
  PublishedCalendar(const CalendarContent& content, LocalDateTime now);

  std::vector<PublishedResource>& resources() { return resources_; }
  // The whole resource: the calendar's head and zone, and the component with its revision and what
  // the phone added to `lastCopy`, the resource as last synced (empty when there is none).
  std::string text(const PublishedResource& resource, const EventStamp& stamp,
                   std::string_view lastCopy = {}) const;

 private:
  ical::Component frame_;
  std::vector<PublishedResource> resources_;
};

}  // namespace orvane
