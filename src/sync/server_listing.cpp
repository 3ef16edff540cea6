/*
 * Asks a CalDAV server what a calendar holds, in two stages: first addresses with their ETags,
 * then the data of the addresses a caller picks. Where changesSince gives none, listResources can
 * still supply the full listing. Server hrefs are resolved against the calendar's address before
 * they are handed out, and pathOf turns addresses back into paths for a multiget.
 */
#include "sync/server_listing.h"

#include "sync/calendar_discovery.h"
#include "sync/dav_xml.h"

namespace orvane {
namespace {

constexpr const char* kXml = "Content-Type: application/xml; charset=utf-8";

// A collection may be named with or without its final slash, so both sides of a comparison with
// the calendar's own address go through this.
std::string withoutSlash(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  return url;
}

std::string etagOf(const DavResource& resource) {
  const DavProperty* etag = resource.property(kDav, "getetag");
  return etag ? etag->text : std::string();
}

// Servers take a path in a multiget's href more readily than a whole address.
std::string pathOf(const std::string& url) {
  // The + 3 steps over "://", so the search meets the first slash after the host. A host alone
  // gives "/", and text without a scheme comes back whole.
  const auto scheme = url.find("://");
  const auto path = scheme == std::string::npos ? 0 : url.find('/', scheme + 3);
  return path == std::string::npos ? "/" : url.substr(path);
}

// Covers `urls` from `from` up to but not including `to`. Paths are escaped because a bare
// ampersand would break the XML.
std::string multigetBody(const std::vector<std::string>& urls, std::size_t from, std::size_t to) {
  std::string body = R"(<?xml version="1.0" encoding="utf-8"?><C:calendar-multiget xmlns:D="DAV:" )"
                     R"(xmlns:C="urn:ietf:params:xml:ns:caldav"><D:prop><D:getetag/><C:calendar-data/>)"
                     "</D:prop>";
  for (std::size_t i = from; i < to; ++i) body += "<D:href>" + xmlEscaped(pathOf(urls[i])) + "</D:href>";
  return body + "</C:calendar-multiget>";
}

}  // namespace

std::vector<ListedResource> listResources(HttpClient& http, const std::string& calendarUrl) {
  const std::string body = R"(<?xml version="1.0" encoding="utf-8"?><D:propfind xmlns:D="DAV:">)"
                           "<D:prop><D:getetag/></D:prop></D:propfind>";
  // Depth 1 makes the answer include the calendar itself beside its members, hence the comparison
  // with `self` below.
  const HttpResponse response = http.send(HttpRequest{"PROPFIND", calendarUrl, {kXml, "Depth: 1"}, body});
  requireSuccess(response, calendarUrl);
  const std::string self = withoutSlash(calendarUrl);
  std::vector<ListedResource> listed;
  for (const DavResource& resource : parseMultistatus(response.body)) {
    if (resource.href.empty()) continue;
    const std::string url = resolvedUrl(calendarUrl, resource.href);
    const std::string etag = etagOf(resource);
    // A member without an ETag is a collection or something no calendar client wrote.
    if (withoutSlash(url) != self && !etag.empty()) listed.push_back(ListedResource{url, etag});
  }
  return listed;
}

std::optional<CollectionChanges> changesSince(HttpClient& http, const std::string& calendarUrl,
                                              const std::string& token) {
  const std::string body = R"(<?xml version="1.0" encoding="utf-8"?><D:sync-collection xmlns:D="DAV:">)"
                           "<D:sync-token>" +
                           xmlEscaped(token) +
                           "</D:sync-token><D:sync-level>1</D:sync-level><D:prop><D:getetag/></D:prop>"
                           "</D:sync-collection>";
  const HttpResponse response = http.send(HttpRequest{"REPORT", calendarUrl, {kXml}, body});
  // These two concern the account or the calendar itself, so they are raised; another status than
  // 207 just means that this report cannot be used.
  if (response.status == 401 || response.status == 404) requireSuccess(response, calendarUrl);
  if (response.status != 207) return std::nullopt;
  DavChanges answer;
  try {
    answer = parseSyncCollection(response.body);
  } catch (const SyncError&) {
    return std::nullopt;
  }
  // Without a new token there would be nothing to ask with next time, so the answer is not used.
  if (answer.syncToken.empty()) return std::nullopt;
  const std::string self = withoutSlash(calendarUrl);
  CollectionChanges changes{{}, {}, answer.syncToken};
  for (const DavResource& resource : answer.resources) {
    if (resource.href.empty()) continue;
    const std::string url = resolvedUrl(calendarUrl, resource.href);
    if (withoutSlash(url) == self) continue;
    // Tested before the ETag: a removed member comes without one and would otherwise be dropped.
    if (resource.gone)
      changes.gone.push_back(url);
    else if (const std::string etag = etagOf(resource); !etag.empty())
      changes.changed.push_back(ListedResource{url, etag});
  }
  return changes;
}

std::vector<ReadResource> parseMultigetAnswer(std::string_view xml, const std::string& calendarUrl) {
  std::vector<ReadResource> read;
  for (const DavResource& resource : parseMultistatus(xml)) {
    const DavProperty* data = resource.property(kCalDav, "calendar-data");
    if (resource.href.empty() || !data) continue;
    read.push_back(ReadResource{resolvedUrl(calendarUrl, resource.href), etagOf(resource), data->text});
  }
  return read;
}

std::vector<ReadResource> readResources(HttpClient& http, const std::string& calendarUrl,
                                        const std::vector<std::string>& urls) {
  std::vector<HttpRequest> requests;
  // With 120 addresses the ranges are 0 to 50, 50 to 100 and 100 to 120, where std::min cuts the
  // last. An empty `urls` makes no requests.
  for (std::size_t from = 0; from < urls.size(); from += kMultigetBatch)
    requests.push_back(HttpRequest{"REPORT",
                                   calendarUrl,
                                   {kXml, "Depth: 1"},
                                   multigetBody(urls, from, std::min(urls.size(), from + kMultigetBatch))});
  std::vector<ReadResource> read;
  for (const HttpResponse& response : http.sendAll(requests)) {
    // A failed batch ends the whole read, and what earlier batches gave is discarded with it.
    if (response.failure) throw *response.failure;
    requireSuccess(response, calendarUrl);
    for (ReadResource& resource : parseMultigetAnswer(response.body, calendarUrl))
      read.push_back(std::move(resource));
  }
  return read;
}

}  // namespace orvane
