/*
 * Parses a WebDAV multistatus with libxml2 and copies what it needs into plain structs, so nothing
 * returned depends on the parsed document. parseSyncCollection walks the responses, resourceOf
 * keeps the properties of successful propstats, and propertyOf flattens each one into text, hrefs,
 * child names and components. Elements are matched by namespace URI and local name, so the
 * prefixes a server picks make no difference.
 */
#include "sync/dav_xml.h"

#include <memory>

#include "sync/sync_error.h"
#include "sync/xml_library.h"

namespace orvane {
namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;
// A text the library made, freed by the library.
using Text = std::unique_ptr<xmlChar, xmlFreeFunc>;

bool is(const xmlNode* node, std::string_view ns, std::string_view name) {
  return node->type == XML_ELEMENT_NODE && node->ns && ns == reinterpret_cast<const char*>(node->ns->href) &&
         name == reinterpret_cast<const char*>(node->name);
}

std::string nameOf(const xmlNode* node) {
  // An element without a namespace gets a key that starts with the space, such as " prop".
  return qualifiedName(node->ns ? reinterpret_cast<const char*>(node->ns->href) : "",
                       reinterpret_cast<const char*>(node->name));
}

std::string textOf(const xmlNode* node) {
  // The content joins the text of all descendants, and the library allocates it, so its own free
  // must release it.
  const Text content(xmlLibrary().nodeGetContent(node), xmlLibrary().free);
  std::string text = content ? reinterpret_cast<const char*>(content.get()) : "";
  const auto begin = text.find_first_not_of(" \t\r\n");
  const auto end = text.find_last_not_of(" \t\r\n");
  // Blank text has no first character to keep; it gives an empty string before substr could be
  // called with npos.
  return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

template <typename Visit>
void eachChild(const xmlNode* node, Visit visit) {
  for (const xmlNode* child = node->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) visit(child);
}

// Descends to any depth, unlike `children` in propertyOf, which lists direct children only. An
// href nested in a wrapper element is therefore found too.
void collect(const xmlNode* node, DavProperty& property) {
  eachChild(node, [&](const xmlNode* child) {
    if (is(child, kDav, "href")) property.hrefs.push_back(textOf(child));
    if (is(child, kCalDav, "comp")) {
      const Text name(xmlLibrary().getProp(child, BAD_CAST "name"), xmlLibrary().free);
      if (name) property.components.emplace_back(reinterpret_cast<const char*>(name.get()));
    }
    collect(child, property);
  });
}

DavProperty propertyOf(const xmlNode* node) {
  DavProperty property;
  property.text = textOf(node);
  eachChild(node, [&](const xmlNode* child) { property.children.push_back(nameOf(child)); });
  collect(node, property);
  return property;
}

bool isSuccess(const xmlNode* propstat) {
  // A propstat without a status counts as successful. The space in " 200" ties the match to the
  // code in a line like "HTTP/1.1 200 OK".
  bool success = true;
  eachChild(propstat, [&](const xmlNode* child) {
    if (is(child, kDav, "status")) success = textOf(child).find(" 200") != std::string::npos;
  });
  return success;
}

DavResource resourceOf(const xmlNode* response) {
  DavResource resource;
  eachChild(response, [&](const xmlNode* child) {
    if (is(child, kDav, "href")) resource.href = textOf(child);
    // This status stands directly under the response and speaks for the whole resource; the one
    // inside a propstat covers only its properties.
    if (is(child, kDav, "status")) resource.gone = textOf(child).find(" 404") != std::string::npos;
    // Properties the server reports as missing or forbidden are left out, so looking them up gives
    // null.
    if (!is(child, kDav, "propstat") || !isSuccess(child)) return;
    eachChild(child, [&](const xmlNode* prop) {
      if (!is(prop, kDav, "prop")) return;
      eachChild(prop, [&](const xmlNode* found) { resource.properties[nameOf(found)] = propertyOf(found); });
    });
  });
  return resource;
}

}  // namespace

// The pointer leads into the map and is valid only while this resource keeps that entry.
const DavProperty* DavResource::property(std::string_view ns, std::string_view name) const {
  const auto found = properties.find(qualifiedName(ns, name));
  return found == properties.end() ? nullptr : &found->second;
}

std::string qualifiedName(std::string_view ns, std::string_view name) {
  return std::string(ns) + " " + std::string(name);
}

DavChanges parseSyncCollection(std::string_view xml) {
  // No network and no entity expansion: the answer is outside input.
  const XmlLibrary& library = xmlLibrary();
  const Document document(library.readMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                          library.freeDoc);
  // Malformed XML can leave no document at all, which ends in the same badAnswer as a wrong root
  // element.
  const xmlNode* root = document ? library.docGetRootElement(document.get()) : nullptr;
  if (!root || !is(root, kDav, "multistatus"))
    throw SyncError(SyncProblem::badAnswer, "not a WebDAV multistatus");
  DavChanges changes;
  eachChild(root, [&](const xmlNode* child) {
    if (is(child, kDav, "response")) changes.resources.push_back(resourceOf(child));
    if (is(child, kDav, "sync-token")) changes.syncToken = textOf(child);
  });
  return changes;
}

std::vector<DavResource> parseMultistatus(std::string_view xml) {
  // A plain multistatus has the same shape but no sync-token, so one parser serves both.
  return parseSyncCollection(xml).resources;
}

std::string xmlEscaped(std::string_view text) {
  // The library expects a terminated string, which a string_view doesn't promise, hence the copy.
  // "a<b" comes back as "a&lt;b".
  const std::string input(text);
  const Text escaped(
      xmlLibrary().encodeSpecialChars(nullptr, reinterpret_cast<const xmlChar*>(input.c_str())),
      xmlLibrary().free);
  return escaped ? reinterpret_cast<const char*>(escaped.get()) : std::string();
}

}  // namespace orvane
