#pragma once
// WebDAV's XML through libxml2, names read with their namespaces: the multistatus answers of
// PROPFIND and REPORT, and the bodies we send.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

inline constexpr std::string_view kDav = "DAV:";
inline constexpr std::string_view kCalDav = "urn:ietf:params:xml:ns:caldav";

// One property found (status 200) on a resource.
struct DavProperty {
  std::string text;                     // its text, trimmed
  std::vector<std::string> hrefs;       // the DAV:href elements inside it
  std::vector<std::string> children;    // its child elements as "namespace name"
  std::vector<std::string> components;  // the name attributes of CalDAV comp elements inside it
};

struct DavResource {
  std::string href;
  bool gone = false;  // answered 404 as a whole: removed (in a sync-collection report)
  std::map<std::string, DavProperty> properties;  // by "namespace name"

  const DavProperty* property(std::string_view ns, std::string_view name) const;
};

// Raises SyncError badAnswer when `xml` is not a multistatus.
std::vector<DavResource> parseMultistatus(std::string_view xml);

// A sync-collection report's answer: its resources and the new sync token.
struct DavChanges {
  std::vector<DavResource> resources;
  std::string syncToken;
};
DavChanges parseSyncCollection(std::string_view xml);

// "namespace name", as the maps above key an element.
std::string qualifiedName(std::string_view ns, std::string_view name);

// `text` escaped for an XML element's content.
std::string xmlEscaped(std::string_view text);

}  // namespace orvane
