// What the client keeps for the life of its process: the current server, the link to it and the
// last login reply, the command tail of a shortcut, and the session mark of this station.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/command_tail.h"
#include "client/farm_redirect.h"
#include "client/server_entry.h"
#include "client/server_link.h"

namespace qv::client {

struct ClientState {
  ServerEntry current{};             // the server connected to, or to connect to
  ServerLink link;                   // open while SERVER-LINK-STATE is '0'
  link::LoginReply lastReply{};      // binary zeros until the first reply
  MemberTable members{};             // alternative servers of a farm
  FarmKnowledge farm;                // its member list, the identity expected, the wrap
  CommandTail tail;                  // the shortcut's, when the client was started with one
  bool dialogAccepted = false;       // Connect pressed since the list was last saved
  bool firstLoginShown = false;
  bool exitAfterSession = false;
  int maxSessions = 1;               // sessions per server and station, as the server announced
  int sessionNumber = 1;
  std::uint16_t sessionAtom = 0;     // the station's mark of this session, 0 none
  int menuTimeouts = 0;
  std::string pendingMenuMessage;    // shown in red at the next display of the menu
  int openCellCount = 0;             // job windows left open by the last session
};

// The current entry's server and port as texts.
std::string_view currentServer(const ClientState& s);
std::string_view currentPort(const ClientState& s);
bool hasServer(const ClientState& s);

}  // namespace qv::client
