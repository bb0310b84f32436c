// The client's list of the last ten servers used: the order in which a server just used moves to
// the top, the credential store's key and use for each entry's password, and the list's registry
// values "SERVER-01" to "SERVER-10" as the 157 bytes of each entry with a blank password field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/server_entry.h"

namespace qv::client {

// The entry put at the top: the others move down one, the tenth is lost, and any other entry with
// the same server text goes, so the list holds no duplicates.
void moveToTop(ServerTable& table, const ServerEntry& entry);

// The credential store's name of the password kept for a server text, port and user ID.
std::string credentialTarget(std::string_view serverText, std::string_view port, std::string_view userId);

// The password kept for the entry's server text, port and user ID; nothing when none is kept.
std::optional<std::string> storedPassword(std::string_view serverText, std::string_view port, std::string_view userId);
// Keeps the password (its ten bytes as they stand in the field, trailing blanks dropped); true when kept.
bool storePassword(std::string_view serverText, std::string_view port, std::string_view userId,
                   std::string_view password);

// The registry value of an entry: its bytes with the password field blank; the password goes to
// the credential store. A value read back takes its password from the store, or from a password
// field an earlier release filled, which then moves into the store.
std::string registryValueOf(const ServerEntry& entry);
ServerEntry entryOfRegistryValue(std::string_view value);

}  // namespace qv::client
