#pragma once
// Finding the student's calendars on a CalDAV server (RFC 6764 and RFC 4791): the principal, its
// calendar home, the calendars there that take both events and to-dos; and making a new one.

#include <string>
#include <string_view>
#include <vector>

#include "sync/http_client.h"

namespace orvane {

struct CalendarChoice {
  std::string url;
  std::string name;
};

struct CalendarHome {
  std::string url;
  std::vector<CalendarChoice> calendars;  // only those taking VEVENT and VTODO
};

// From the address the student gave: its principal (asked there, else at /.well-known/caldav),
// then the home. Raises SyncError (wrongPassword on 401).
CalendarHome discoverCalendars(HttpClient& http, const std::string& serverUrl);

// MKCALENDAR `name` in the home, taking events and to-dos.
CalendarChoice createCalendar(HttpClient& http, const CalendarHome& home, std::string_view name);

// Whether the calendar at `url` is still there (a 404 says no; another fault raises).
bool calendarExists(HttpClient& http, const std::string& url);

// Raises the SyncError that an answer's status means, when it is not a success.
void requireSuccess(const HttpResponse& response, std::string_view what);

}  // namespace orvane
