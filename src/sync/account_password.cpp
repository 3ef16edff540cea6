/*
 * Stores, finds and clears a calendar account's password through libsecret, whose functions are
 * reached by way of secretLibrary(). The server address and user name together identify an item,
 * so a lookup must pass the same two strings the password was stored with. The calls are
 * synchronous and block until the keyring answers, and each reports failure through a GError that
 * raiseOn turns into a SyncError.
 */
#include "sync/account_password.h"

#include "sync/secret_library.h"
#include "sync/sync_error.h"

namespace orvane {
namespace {

const SecretSchema* accountSchema() {
  // Static because callers get a pointer to it. The attribute with a null name ends the list.
  static const SecretSchema schema = {"io.orvane.Study.CalendarAccount",
                                      SECRET_SCHEMA_NONE,
                                      {{"server", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                      0,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr};
  return &schema;
}

// The keyring's fault, without anything of the secret.
void raiseOn(GError* error) {
  if (!error) return;
  // The text belongs to the GError, so it is copied before the error is freed.
  const std::string message = error->message ? error->message : "";
  secretLibrary().error_free(error);
  throw SyncError(SyncProblem::noKeyring, message);
}

}  // namespace

void storeAccountPassword(const std::string& serverUrl, const std::string& user,
                          const std::string& password) {
  const SecretLibrary& secret = secretLibrary();
  GError* error = nullptr;
  const std::string label = "Orvane Study: " + user + " at " + serverUrl;
  // The attributes are variadic name and value pairs, and the last nullptr is what ends them.
  // Storing again for the same server and user replaces the earlier password.
  secret.password_store_sync(accountSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(),
                             nullptr, &error, "server", serverUrl.c_str(), "user", user.c_str(), nullptr);
  raiseOn(error);
}

std::optional<std::string> lookupAccountPassword(const std::string& serverUrl, const std::string& user) {
  const SecretLibrary& secret = secretLibrary();
  GError* error = nullptr;
  gchar* found = secret.password_lookup_sync(accountSchema(), nullptr, &error, "server", serverUrl.c_str(),
                                             "user", user.c_str(), nullptr);
  // A null result can mean a failure or no match, so the error is checked first and only then is
  // null read as nothing stored.
  raiseOn(error);
  if (!found) return std::nullopt;
  std::string password(found);
  secret.password_free(found);
  return password;
}

void clearAccountPassword(const std::string& serverUrl, const std::string& user) {
  const SecretLibrary& secret = secretLibrary();
  GError* error = nullptr;
  secret.password_clear_sync(accountSchema(), nullptr, &error, "server", serverUrl.c_str(), "user",
                             user.c_str(), nullptr);
  // Finding nothing to clear sets no error, so it passes as success.
  raiseOn(error);
}

}  // namespace orvane
