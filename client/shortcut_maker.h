// The desktop shortcuts of the "Create Shortcuts" dialog: the command tail that starts the client,
// connects as the entry's user and runs one item of the menu, and the .lnk file that carries it.
// A password reaches a shortcut only as "#", kept in the credential store; never as itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/server_entry.h"
#include "runtime/records/client_link.h"

namespace qv::client {

// Server, port, user, "#" (with the password, when the entry has one and it is included) or "*",
// the item as two digits, "1" (the client ends after the application) and the keep-alive flag,
// each followed by a blank; at most 250 characters.
std::string shortcutTail(const ServerEntry& entry, int item, bool includePassword);

// The client program's own path up to and including its ".EXE".
std::string clientProgramPath();

// The shortcut NAME.lnk in the folder (the user's desktop when empty) for the item of the menu;
// with "#" the entry's password goes into the credential store first. The folder written, or
// empty when the shortcut could not be made.
std::string writeShortcut(const ServerEntry& entry, int item, std::string_view name, bool includePassword,
                          std::string_view folder = {});

// The "Create Shortcuts" dialog PCLSHORT over the applications of the reply's menu, for the
// entry's server and user: each press of "Create Desktop Shortcut" writes one shortcut on the
// user's desktop per selected application, named after it; "Exit" or closing it returns. The
// files written.
std::vector<std::string> makeShortcuts(const link::LoginReply& reply, const ServerEntry& entry);

}  // namespace qv::client
