#pragma once
// A system library opened when first needed rather than when the program starts: the calendar's
// libraries bring dozens of their own (TLS, LDAP, Kerberos, GIO), which would lengthen every start
// for a feature that many never use. It stays open until the program ends.

#include <string>

namespace orvane {

class SharedLibrary {
 public:
  // Raises SyncError libraryMissing, naming `soname`, when the library cannot be opened.
  explicit SharedLibrary(std::string soname);

  // The library's function `name`, of the type its header declares. Raises SyncError libraryMissing
  // when the library lacks it (an older version than the one built against).
  template <typename Function>
  Function* function(const char* name) const {
    return reinterpret_cast<Function*>(symbol(name));
  }

 private:
  void* symbol(const char* name) const;

  std::string soname_;
  void* handle_;
};

}  // namespace orvane

// The function of the library `library` named and typed as its header declares `name`.
#define ORVANE_LIBRARY_FUNCTION(library, name) (library).function<decltype(name)>(#name)
