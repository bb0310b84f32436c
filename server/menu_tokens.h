// MENU-TOKEN-TABLE: the tokens of the menus handed out, each the login's sequence number and the
// application's item number. A login's tokens lie together; a logout, a launch, a new login on the
// connection, its close or its idle end purge them. A full table refuses new tokens rather than
// overwrite live ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/server_tables.h"

namespace qv::server {

// The sequence number of a new login: the last one plus 1, never 0; also the login in progress.
std::uint32_t allocateSequence(ServerTables& t);
// The login in progress (0 before its first entry is placed), and its end.
std::uint32_t sequenceInProgress(ServerTables& t);
void endLoginInProgress(ServerTables& t);

// A token for the item under the sequence, kept in the table; nothing when the table is full.
std::optional<MenuToken> addToken(ServerTables& t, std::uint32_t sequence, std::string_view item);
// The item number of a token the table holds (searched among the entries in use), or nothing.
std::optional<std::string> findToken(ServerTables& t, const MenuToken& key);
// Removes the run of entries of a sequence; nothing changes when it has none.
void purgeSequence(ServerTables& t, std::uint32_t sequence);
int tokensInUse(ServerTables& t);
// Voids every token, as the recount does once no client connection is left.
void emptyTokens(ServerTables& t);

std::uint32_t sequenceOf(const MenuToken& token);
std::uint32_t sequenceOf(const std::uint8_t (&bytes)[4]);

}  // namespace qv::server
