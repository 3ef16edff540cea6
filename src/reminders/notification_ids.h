#pragma once
// Identifiers of the program's notifications. All stay below 2^31; bit 30 sets task reminders apart
// from session reminders, so a session and a task with the same low 30 bits never collide.

#include <cstdint>

namespace orvane {

using NotificationId = std::int32_t;

// Always the same, so a new immediate notification replaces the last one.
inline constexpr NotificationId kImmediateNotificationId = 0x7FFFFFFE;

constexpr NotificationId sessionNotificationId(std::int64_t sessionId) {
  return static_cast<NotificationId>(sessionId & 0x3FFFFFFF);
}

constexpr NotificationId taskNotificationId(std::int64_t taskId) {
  return static_cast<NotificationId>((taskId & 0x3FFFFFFF) | 0x40000000);
}

constexpr bool isTaskNotificationId(NotificationId id) {
  return id != kImmediateNotificationId && (id & 0x40000000) != 0;
}

}  // namespace orvane
