#pragma once
// libxml2, opened on the first calendar server answer read or request written (see shared_library.h).
// Each function has the type that libxml2's headers declare.

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace orvane {

struct XmlLibrary {
  XmlLibrary();

  decltype(&xmlReadMemory) readMemory;
  decltype(&xmlFreeDoc) freeDoc;
  decltype(&xmlDocGetRootElement) docGetRootElement;
  decltype(&xmlNodeGetContent) nodeGetContent;
  decltype(&xmlGetProp) getProp;
  decltype(&xmlEncodeSpecialChars) encodeSpecialChars;
  // What frees the texts the functions above hand out: the library's own allocator's.
  xmlFreeFunc free;
};

// Opens libxml2 on the first call, from any thread. Raises SyncError libraryMissing when it cannot be
// opened; the next call tries again.
const XmlLibrary& xmlLibrary();

}  // namespace orvane
