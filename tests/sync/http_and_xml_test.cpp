// The transport's rules and the reading of WebDAV answers, without a calendar of the student's.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sync/dav_xml.h"
#include "sync/http_client.h"
#include "sync/sync_fixture.h"

namespace orvane::testing {
namespace {

// The scheme is matched whatever its case, and the whole 127.x.x.x range counts as this computer.
// The host has to be such an address, not merely begin like one, as 127.0.0.1.example.org does; an
// address in the local network is refused too.
TEST(SafeAddressTest, PlainHttpIsTakenOnlyForThisComputer) {
  const struct {
    const char* url;
    bool taken;
  } cases[] = {
      {"https://dav.example.org/", true}, {"HTTPS://dav.example.org/cal/", true},
      {"http://127.0.0.1:5232/", true},   {"http://127.8.9.1/", true},
      {"http://localhost/", true},        {"http://[::1]:8080/", true},
      {"http://dav.example.org/", false}, {"http://127.0.0.1.example.org/", false},
      {"http://192.168.1.2/", false},     {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},      {"not a url", false},
  };
  for (const auto& [url, taken] : cases) {
    if (taken)
      EXPECT_NO_THROW(requireSafeAddress(url)) << url;
    else
      EXPECT_THROW(requireSafeAddress(url), SyncError) << url;
  }
}

// The answer uses prefixes of its own, x and cal, and has a second displayname in a foreign
// namespace: only namespace and local name together may decide.
TEST(MultistatusTest, PropertiesAreReadByNamespaceWhateverTheirPrefix) {
  const std::vector<DavResource> resources = parseMultistatus(R"(<?xml version="1.0"?>
<x:multistatus xmlns:x="DAV:" xmlns:cal="urn:ietf:params:xml:ns:caldav" xmlns:other="urn:other">
  <x:response><x:href>/home/term/</x:href>
    <x:propstat><x:prop>
      <x:resourcetype><x:collection/><cal:calendar/></x:resourcetype>
      <x:displayname> Term &amp; exams </x:displayname>
      <cal:supported-calendar-component-set><cal:comp name="VEVENT"/><cal:comp name="VTODO"/></cal:supported-calendar-component-set>
    </x:prop><x:status>HTTP/1.1 200 OK</x:status></x:propstat>
    <x:propstat><x:prop><other:displayname>not DAV's</other:displayname><x:getetag/></x:prop>
      <x:status>HTTP/1.1 404 Not Found</x:status></x:propstat>
  </x:response>
</x:multistatus>)");
  ASSERT_EQ(resources.size(), 1u);
  const DavResource& term = resources[0];
  EXPECT_EQ(term.href, "/home/term/");
  // Blanks at both ends are dropped and the entity for the ampersand is resolved.
  EXPECT_EQ(term.property(kDav, "displayname")->text, "Term & exams");
  EXPECT_THAT(term.property(kDav, "resourcetype")->children,
              ::testing::Contains(qualifiedName(kCalDav, "calendar")));
  EXPECT_THAT(term.property(kCalDav, "supported-calendar-component-set")->components,
              ::testing::ElementsAre("VEVENT", "VTODO"));
  // getetag does appear in the answer, but under the 404 status, so the lookup gives null and
  // callers have to check for it.
  EXPECT_EQ(term.property(kDav, "getetag"), nullptr) << "a property the server did not find";
}

// In turn: nothing, another document, the right name without its namespace, and a root that is
// never closed. An empty list instead of an error would look like an empty calendar.
TEST(MultistatusTest, AnAnswerThatIsNoMultistatusIsRefused) {
  for (const char* answer :
       {"", "<html><body>Login</body></html>", "<multistatus/>", "<d:multistatus xmlns:d=\"DAV:\">"}) {
    // A try block rather than EXPECT_THROW, because the problem inside the error is checked too.
    try {
      parseMultistatus(answer);
      ADD_FAILURE() << answer;
    } catch (const SyncError& error) {
      EXPECT_EQ(error.problem(), SyncProblem::badAnswer) << answer;
    }
  }
}

TEST(HttpClientTest, AnAnswerLargerThanTheLimitIsRefusedNotRead) {
  const CalendarServer& server = sharedServer(ServerKind::radicale);
  HttpClient http(server.user(), server.password(), HttpLimits{.largestAnswer = 64});
  const HttpRequest propfind{"PROPFIND", server.url() + server.user() + "/", {"Depth: 1"}, {}};
  try {
    http.send(propfind);
    ADD_FAILURE() << "a large answer was read";
  } catch (const SyncError& error) {
    EXPECT_EQ(error.problem(), SyncProblem::badAnswer);
  }
  // The same request passes with the default limits, so it was the limit of 64 that refused it;
  // 207 is Multi-Status.
  HttpClient roomy(server.user(), server.password());
  EXPECT_EQ(roomy.send(propfind).status, 207);
}

}  // namespace
}  // namespace orvane::testing
