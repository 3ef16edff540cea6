#include "sync/xml_library.h"

#include "sync/shared_library.h"

namespace orvane {

XmlLibrary::XmlLibrary() {
  const SharedLibrary xml("libxml2.so.2");
  readMemory = ORVANE_LIBRARY_FUNCTION(xml, xmlReadMemory);
  freeDoc = ORVANE_LIBRARY_FUNCTION(xml, xmlFreeDoc);
  docGetRootElement = ORVANE_LIBRARY_FUNCTION(xml, xmlDocGetRootElement);
  nodeGetContent = ORVANE_LIBRARY_FUNCTION(xml, xmlNodeGetContent);
  getProp = ORVANE_LIBRARY_FUNCTION(xml, xmlGetProp);
  encodeSpecialChars = ORVANE_LIBRARY_FUNCTION(xml, xmlEncodeSpecialChars);
  // A variable of the library's, not a function: the allocator it was set to.
  free = *xml.function<xmlFreeFunc>("xmlFree");
}

const XmlLibrary& xmlLibrary() {
  static const XmlLibrary library;
  return library;
}

}  // namespace orvane
