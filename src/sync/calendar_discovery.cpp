/*
 * Walks a CalDAV server from the given address to the user's principal, from there to the calendar
 * home, and then lists the calendars in it. Each step is a PROPFIND whose redirects are followed,
 * and relative hrefs are resolved against the address that finally answered. Failing statuses
 * become SyncErrors in requireSuccess, and the search for the principal uses their kind to decide
 * whether to try another address. Creating a calendar and checking that one exists send their
 * requests directly.
 */
#include "sync/calendar_discovery.h"

#include <algorithm>
#include <random>

#include "sync/dav_xml.h"

namespace orvane {
namespace {

constexpr const char* kXml = "Content-Type: application/xml; charset=utf-8";
constexpr int kMostRedirects = 5;

// `props` goes in as raw XML, so it must be well formed and use the D and C prefixes declared
// here.
std::string propfindBody(std::string_view props) {
  return std::string(R"(<?xml version="1.0" encoding="utf-8"?><D:propfind xmlns:D="DAV:" )"
                     R"(xmlns:C="urn:ietf:params:xml:ns:caldav"><D:prop>)") +
         std::string(props) + "</D:prop></D:propfind>";
}

bool isRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// A PROPFIND that follows the server's redirects (well-known addresses use them), with the address it
// was answered at.
std::pair<std::string, std::vector<DavResource>> propfind(HttpClient& http, std::string url,
                                                          std::string_view depth, std::string_view props) {
  // Hop 0 is the first request, so up to five redirects are followed with six requests; a sixth
  // redirect ends in the error below.
  for (int hop = 0; hop <= kMostRedirects; ++hop) {
    const HttpResponse response =
        http.send(HttpRequest{"PROPFIND", url, {kXml, "Depth: " + std::string(depth)}, propfindBody(props)});
    // A redirect that names no location falls through to requireSuccess, which raises badAnswer.
    if (isRedirect(response.status) && !response.location.empty()) {
      url = resolvedUrl(url, response.location);
      continue;
    }
    requireSuccess(response, url);
    return {url, parseMultistatus(response.body)};
  }
  throw SyncError(SyncProblem::badAnswer, "too many redirects");
}

// The first href of a property of the answer's first resource.
std::optional<std::string> hrefProperty(const std::pair<std::string, std::vector<DavResource>>& answer,
                                        std::string_view ns, std::string_view name) {
  // Resources without the property, or with no href in it, are passed over until one has it.
  for (const DavResource& resource : answer.second)
    if (const DavProperty* property = resource.property(ns, name); property && !property->hrefs.empty())
      return resolvedUrl(answer.first, property->hrefs.front());
  return std::nullopt;
}

std::optional<std::string> principalAt(HttpClient& http, const std::string& url) {
  try {
    return hrefProperty(propfind(http, url, "0", "<D:current-user-principal/>"), kDav,
                        "current-user-principal");
  } catch (const SyncError& error) {
    // These two mean only that this address offers no principal, so principalOf may try the next
    // one. A refused password or a forbidden answer would end the search at once.
    if (error.problem() == SyncProblem::notFound || error.problem() == SyncProblem::badAnswer)
      return std::nullopt;
    throw;
  }
}

std::string principalOf(HttpClient& http, const std::string& serverUrl) {
  const std::string wellKnown = resolvedUrl(serverUrl, "/.well-known/caldav");
  // "." resolves to the address's own directory. For the path /dav/ that is /dav/ and not /, so
  // the given address is tried first; for a bare host both are /, and the well-known address goes
  // first.
  const bool bareHost = resolvedUrl(serverUrl, "/") == resolvedUrl(serverUrl, ".");
  for (const std::string& url :
       bareHost ? std::vector{wellKnown, serverUrl} : std::vector{serverUrl, wellKnown})
    if (std::optional<std::string> principal = principalAt(http, url)) return *principal;
  throw SyncError(SyncProblem::badAnswer, "no CalDAV service at " + serverUrl);
}

bool takesEventsAndTodos(const DavResource& resource) {
  const DavProperty* type = resource.property(kDav, "resourcetype");
  if (!type || std::ranges::find(type->children, qualifiedName(kCalDav, "calendar")) == type->children.end())
    return false;
  // A calendar that names no components takes all of them.
  const DavProperty* set = resource.property(kCalDav, "supported-calendar-component-set");
  if (!set || set->components.empty()) return true;
  // A set that is given must name both, since one calendar holds the events and the to-dos.
  return std::ranges::find(set->components, "VEVENT") != set->components.end() &&
         std::ranges::find(set->components, "VTODO") != set->components.end();
}

// Twelve random hex digits give 48 bits, so a clash with an existing collection is very unlikely.
// The closing slash marks the address as a collection, against which relative names resolve.
std::string newCollectionName() {
  std::random_device random;
  const char* digits = "0123456789abcdef";
  std::string name = "orvane-study-";
  for (int i = 0; i < 12; ++i) name += digits[random() % 16];
  return name + "/";
}

}  // namespace

// Anything outside 200 to 299 raises, redirects included, so a caller that wants to follow one
// must do it before calling this. `what` appears in the error only for notFound and badAnswer.
void requireSuccess(const HttpResponse& response, std::string_view what) {
  const long status = response.status;
  if (status >= 200 && status < 300) return;
  if (status == 401) throw SyncError(SyncProblem::wrongPassword);
  if (status == 403) throw SyncError(SyncProblem::forbidden);
  if (status == 404) throw SyncError(SyncProblem::notFound, std::string(what));
  if (status == 507) throw SyncError(SyncProblem::quotaFull);
  throw SyncError(SyncProblem::badAnswer, "status " + std::to_string(status) + " for " + std::string(what));
}

CalendarHome discoverCalendars(HttpClient& http, const std::string& serverUrl) {
  // Checked before the first request goes out, since the client was given the user's password.
  requireSafeAddress(serverUrl);
  const std::string principal = principalOf(http, serverUrl);
  const std::optional<std::string> home =
      hrefProperty(propfind(http, principal, "0", "<C:calendar-home-set/>"), kCalDav, "calendar-home-set");
  if (!home) throw SyncError(SyncProblem::badAnswer, "no calendar home for " + principal);
  // Depth 1 answers with the home itself as well as its direct children; the home drops out below
  // unless it is itself a calendar.
  const auto [homeUrl, resources] =
      propfind(http, *home, "1", "<D:resourcetype/><D:displayname/><C:supported-calendar-component-set/>");
  CalendarHome found{homeUrl, {}};
  for (const DavResource& resource : resources) {
    if (!takesEventsAndTodos(resource)) continue;
    const DavProperty* name = resource.property(kDav, "displayname");
    // The name is empty when the server gives none.
    found.calendars.push_back(CalendarChoice{resolvedUrl(homeUrl, resource.href), name ? name->text : ""});
  }
  return found;
}

CalendarChoice createCalendar(HttpClient& http, const CalendarHome& home, std::string_view name) {
  // Without a closing slash, resolving would replace the last segment: a name x under /cal/home
  // would become /cal/x instead of /cal/home/x.
  const std::string url =
      resolvedUrl(home.url.ends_with('/') ? home.url : home.url + "/", newCollectionName());
  // The name is escaped because it may hold characters such as & or <. Both components are asked
  // for, as takesEventsAndTodos requires them when the set is listed.
  const std::string body =
      R"(<?xml version="1.0" encoding="utf-8"?><C:mkcalendar xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">)"
      "<D:set><D:prop><D:displayname>" +
      xmlEscaped(name) +
      R"(</D:displayname><C:supported-calendar-component-set><C:comp name="VEVENT"/><C:comp name="VTODO"/>)"
      "</C:supported-calendar-component-set></D:prop></D:set></C:mkcalendar>";
  requireSuccess(http.send(HttpRequest{"MKCALENDAR", url, {kXml}, body}), url);
  return CalendarChoice{url, std::string(name)};
}

bool calendarExists(HttpClient& http, const std::string& url) {
  const HttpResponse response =
      http.send(HttpRequest{"PROPFIND", url, {kXml, "Depth: 0"}, propfindBody("<D:resourcetype/>")});
  // Checked ahead of requireSuccess, which would raise for both: 404 is not found and 410 is gone
  // for good. A redirect is not followed here and raises badAnswer.
  if (response.status == 404 || response.status == 410) return false;
  requireSuccess(response, url);
  return true;
}

}  // namespace orvane
