#pragma once
// The calendar account's password in the desktop's keyring, through the Secret Service API (GNOME
// Keyring, KWallet). Each raises SyncError noKeyring when no keyring answers, and libraryMissing when
// libsecret cannot be opened.

#include <optional>
#include <string>

namespace orvane {

void storeAccountPassword(const std::string& serverUrl, const std::string& user, const std::string& password);
std::optional<std::string> lookupAccountPassword(const std::string& serverUrl, const std::string& user);
void clearAccountPassword(const std::string& serverUrl, const std::string& user);

}  // namespace orvane
