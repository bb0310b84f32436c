// The connect dialog PCLCONN over the remembered servers, and the server list's registry values
// "SERVER-01" to "SERVER-10" below the client's key "Server List".
#pragma once

#include <cstdint>

#include "client/client_state.h"

namespace qv::client {

ServerTable loadServerTable();
void saveServerTable(const ServerTable& table);

// Fills the dialog's fields from a shortcut's tail or the current entry before it is first shown.
void prefillConnectDialog(const ServerEntry& entry);

// Shows the dialog until the user connects or leaves; on Connect the current entry is the server
// typed or picked and `dialogAccepted` is set. The last event.
std::int16_t connectDialog(ClientState& s);

// After a login reply: the server of the dialog moves to the top of the list, once per Connect.
void saveServerList(ClientState& s);

}  // namespace qv::client
