/*
 * Wraps dlopen and dlsym, turning a null result into a SyncError.
 */
#include "sync/shared_library.h"

#include <dlfcn.h>

#include "sync/sync_error.h"

namespace orvane {

// soname_ is declared before handle_, so it is initialised by the time dlopen reads it.
SharedLibrary::SharedLibrary(std::string soname)
    : soname_(std::move(soname)), handle_(dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) throw SyncError(SyncProblem::libraryMissing, soname_);
}

void* SharedLibrary::symbol(const char* name) const {
  void* found = dlsym(handle_, name);
  if (!found) throw SyncError(SyncProblem::libraryMissing, soname_);
  return found;
}

}  // namespace orvane
