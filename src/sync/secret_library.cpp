/*
 * Resolves the libsecret functions once and serves them from a single shared table.
 */
#include "sync/secret_library.h"

#include "sync/shared_library.h"

namespace orvane {

SecretLibrary::SecretLibrary() {
  // The pointers outlive this local: SharedLibrary has no destructor that closes the handle, so
  // the library stays loaded.
  const SharedLibrary secret("libsecret-1.so.0");
  password_store_sync = ORVANE_LIBRARY_FUNCTION(secret, secret_password_store_sync);
  password_lookup_sync = ORVANE_LIBRARY_FUNCTION(secret, secret_password_lookup_sync);
  password_clear_sync = ORVANE_LIBRARY_FUNCTION(secret, secret_password_clear_sync);
  password_free = ORVANE_LIBRARY_FUNCTION(secret, secret_password_free);
  error_free = ORVANE_LIBRARY_FUNCTION(secret, g_error_free);
}

const SecretLibrary& secretLibrary() {
  static const SecretLibrary library;
  return library;
}

}  // namespace orvane
