/*
 * Keeps what the sync remembers between rounds, filed under the calendar's address: one row per
 * sent record in sync_resources and a token per calendar in sync_tokens. A round's saves and
 * removals go in as one transaction, and forgetting everything empties both tables together. An
 * absent token and an empty one mean the same to callers.
 */
#include <bit>

#include "storage/app_database.h"

namespace orvane {

std::vector<SyncResource> AppDatabase::loadSyncResources(std::string_view calendarUrl) {
  SqliteStatement statement = connection_.prepare(
      "SELECT uid, href, etag, digest, sequence, sent FROM sync_resources WHERE calendar = ?");
  statement.bind(1, calendarUrl);
  std::vector<SyncResource> resources;
  while (statement.step())
    resources.push_back(SyncResource{
        std::string(statement.requireText(0)), std::string(statement.requireText(1)),
        std::string(statement.requireText(2)), std::bit_cast<std::uint64_t>(statement.requireInt(3)),
        statement.requireInt(4), std::string(statement.requireText(5))});
  return resources;
}

void AppDatabase::keepSyncResources(std::string_view calendarUrl, const std::vector<SyncResource>& sent,
                                    const std::vector<std::string>& removed) {
  // Nothing written is nothing for the other programs to reload.
  if (sent.empty() && removed.empty()) return;
  // An exception before commit() rolls back every save and removal, so the table never holds half
  // a round.
  SqliteTransaction transaction(connection_);
  SqliteStatement save = connection_.prepare(
      "INSERT OR REPLACE INTO sync_resources (calendar, uid, href, etag, digest, sequence, sent) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)");
  for (const SyncResource& resource : sent) {
    save.bind(1, calendarUrl)
        .bind(2, resource.uid)
        .bind(3, resource.href)
        .bind(4, resource.etag)
        .bind(5, std::bit_cast<std::int64_t>(resource.digest))
        .bind(6, resource.sequence)
        .bind(7, resource.sent)
        .run();
    // SQLite refuses new bindings on a statement that has run until it is reset.
    save.reset();
  }
  // Removals run after the saves, so a uid in both lists ends up deleted.
  SqliteStatement forget = connection_.prepare("DELETE FROM sync_resources WHERE calendar = ? AND uid = ?");
  for (const std::string& uid : removed) {
    forget.bind(1, calendarUrl).bind(2, uid).run();
    forget.reset();
  }
  transaction.commit();
}

void AppDatabase::forgetAllSyncResources() {
  SqliteTransaction transaction(connection_);
  connection_.execute("DELETE FROM sync_resources");
  connection_.execute("DELETE FROM sync_tokens");
  transaction.commit();
}

std::string AppDatabase::loadSyncToken(std::string_view calendarUrl) {
  SqliteStatement statement = connection_.prepare("SELECT token FROM sync_tokens WHERE calendar = ?");
  statement.bind(1, calendarUrl);
  return statement.step() ? std::string(statement.requireText(0)) : std::string();
}

void AppDatabase::keepSyncToken(std::string_view calendarUrl, std::string_view token) {
  // An empty token with no row stored also returns here, so the DELETE below runs only when there
  // is a token to drop.
  if (loadSyncToken(calendarUrl) == token) return;
  if (token.empty()) {
    connection_.prepare("DELETE FROM sync_tokens WHERE calendar = ?").bind(1, calendarUrl).run();
    return;
  }
  connection_.prepare("INSERT OR REPLACE INTO sync_tokens (calendar, token) VALUES (?, ?)")
      .bind(1, calendarUrl)
      .bind(2, token)
      .run();
}

}  // namespace orvane
