// The server list's order, its entries' registry values and their passwords in the per-user
// credential store.
#include "client/server_list.h"

#include <algorithm>
#include <cstring>

#include "client/client_trace.h"
#include "common/fixed_text.h"
#include "runtime/entries/services.h"

namespace qv::client {
namespace {

// Orders the remembered servers and splits each entry between two places: the registry value holds
// its bytes with a blank password, the credential store holds the password. registryValueOf and
// entryOfRegistryValue are the two directions, and both reach the store under the name
// credentialTarget builds. Changing that name's form would leave passwords already stored out of
// reach.
constexpr std::string_view kTargetPrefix = "GUI Quorvel Network Client/";

std::string_view serverOf(const ServerEntry& e) { return textOf(e.ENTRY_SERVER); }

// Port and user ID do not count, so using a listed server with another port replaces its entry.
bool sameServer(const ServerEntry& a, const ServerEntry& b) {
  return trimmed(a.ENTRY_SERVER) == trimmed(b.ENTRY_SERVER);
}

}  // namespace

// The same server's older entry goes before the others move down, so that using a server already
// listed loses no other one.
void moveToTop(ServerTable& table, const ServerEntry& entry) {
  // `entry` must not refer into the table, or this loop would clear it before it is copied to the
  // top.
  for (ServerEntry& e : table)
    if (sameServer(e, entry)) std::memset(&e, 0, sizeof e);
  std::stable_partition(table.begin(), table.end(), [](const ServerEntry& e) { return holdsText(serverOf(e)); });
  // Copied from the back because the ranges overlap. With A to J listed and C used again, C's
  // cleared slot has moved to the end and is the one lost: C, A, B, D to J.
  std::copy_backward(table.begin(), table.end() - 1, table.end());
  table[0] = entry;
}

std::string credentialTarget(std::string_view serverText, std::string_view port, std::string_view userId) {
  return std::string(kTargetPrefix) + std::string(trimmed(serverText)) + ":" + std::string(trimmed(port)) + "/" +
         std::string(trimmed(userId));
}

std::optional<std::string> storedPassword(std::string_view serverText, std::string_view port,
                                          std::string_view userId) {
  const std::string target = credentialTarget(serverText, port, userId);
  char secret[64];
  // The length goes in as the buffer's size and comes back as the password's; rc starts at -1 so
  // that only a reported 0 counts as success.
  std::int32_t length = sizeof secret, rc = -1;
  QX_CREDREAD(&clientBlock(), target.c_str(), secret, &length, &rc);
  if (rc != 0) return std::nullopt;
  std::string password(secret, static_cast<std::size_t>(length));
  std::memset(secret, 0, sizeof secret);
  return password;
}

bool storePassword(std::string_view serverText, std::string_view port, std::string_view userId,
                   std::string_view password) {
  const std::string target = credentialTarget(serverText, port, userId);
  const std::string_view kept = password.substr(0, std::min<std::size_t>(password.size(), 10));
  // For an all-blank password the search gives npos, and npos + 1 is 0, so the secret is empty.
  const std::string_view secret = kept.substr(0, kept.find_last_not_of(' ') + 1);
  const auto length = static_cast<std::int32_t>(secret.size());
  std::int32_t rc = -1;
  QX_CREDWRITE(&clientBlock(), target.c_str(), secret.data(), &length, &rc);
  return rc == 0;
}

std::string registryValueOf(const ServerEntry& entry) {
  // Only the copy is blanked; the caller's entry keeps its password for the current run.
  ServerEntry kept = entry;
  if (holdsText(textOf(entry.ENTRY_PASSWORD)))
    storePassword(textOf(entry.ENTRY_SERVER), textOf(entry.ENTRY_PORT), textOf(entry.ENTRY_USER_ID),
                  textOf(entry.ENTRY_PASSWORD));
  fillText(kept.ENTRY_PASSWORD, ' ');
  return std::string(reinterpret_cast<const char*>(&kept), sizeof kept);
}

ServerEntry entryOfRegistryValue(std::string_view value) {
  ServerEntry e;
  std::memset(&e, 0, sizeof e);
  // A short value leaves the remaining bytes binary zeros, and a long one is cut at 157.
  std::memcpy(&e, value.data(), std::min(value.size(), sizeof e));
  const auto server = textOf(e.ENTRY_SERVER), port = textOf(e.ENTRY_PORT), user = textOf(e.ENTRY_USER_ID);
  if (holdsText(textOf(e.ENTRY_PASSWORD))) {
    // Written by an earlier release: the password moves into the store and leaves the value.
    storePassword(server, port, user, textOf(e.ENTRY_PASSWORD));
    return e;
  }
  setText(e.ENTRY_PASSWORD, storedPassword(server, port, user).value_or(std::string()));
  return e;
}

}  // namespace qv::client
