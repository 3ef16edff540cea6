#pragma once
// libsecret, opened on the first password kept, looked up or forgotten (see shared_library.h). Each
// function has the type that libsecret/secret.h (or GLib's header) declares.

#include <libsecret/secret.h>

namespace orvane {

struct SecretLibrary {
  SecretLibrary();

  decltype(&secret_password_store_sync) password_store_sync;
  decltype(&secret_password_lookup_sync) password_lookup_sync;
  decltype(&secret_password_clear_sync) password_clear_sync;
  decltype(&secret_password_free) password_free;
  // GLib's, reached through libsecret so that a program that never keeps a password needs no GLib.
  decltype(&g_error_free) error_free;
};

// Opens libsecret on the first call, from any thread. Raises SyncError libraryMissing when it cannot be
// opened; the next call tries again.
const SecretLibrary& secretLibrary();

}  // namespace orvane
