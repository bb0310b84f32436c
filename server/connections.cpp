// The recount after every change of the socket table, and the release and close of connections.
#include "server/connections.h"

#include <string>

#include "common/fixed_text.h"
#include "server/console_fields.h"
#include "server/farm_load.h"
#include "server/link_keys.h"
#include "server/log_texts.h"
#include "server/menu_tokens.h"
#include "server/panels/ASERVER.h"
#include "server/server_state.h"

namespace qv::server {

void closePlain(Server& s, std::uint32_t socket) {
  s.transport.record().NIO_SOCKET = socket;
  s.transport.close();
}

void recount(Server& s) {
  const int freeBefore = ownFreeFigure(s);
  int clients = 0, loggedIn = 0, links = 0, farm = 0;
  for (int k = 1; k <= s.tables.socketCount(); ++k) {
    const char kind = s.tables.connection(k).CON_KIND;
    clients += kind == ConnectionKind::kClient;
    loggedIn += kind == ConnectionKind::kClient && k >= 3 && s.tables.side(k).loggedIn;
    links += kind == ConnectionKind::kStatusLink;
    farm += kind == ConnectionKind::kFarmLink;
  }
  s.clients = clients;
  s.loggedIn = loggedIn;
  s.statusLinks = links;
  s.farmLinks = farm;
  if (links > s.peakStatusLinks) s.peakStatusLinks = links;
  showNumber(ASERVER::SRV_IDLE_USERS, clients);
  showNumber(ASERVER::SRV_RUNNING_JOBS, links);
  // Tokens handed out in a menu are void once no client connection remains.
  if (clients == 0) emptyTokens(s.tables);
  farmRecounted(s, freeBefore);
  logPending(s);
}

void releaseSocket(Server& s, std::uint32_t socket) {
  if (socket == s.clientListener || socket == s.statusListener) {
    logText(s, "ATTEMPT TO CLEAR PROTECTED-SOCKET");
  } else if (const int k = s.tables.find(socket); k >= 3) {
    s.tables.removeSocket(k);
  }
  recount(s);
}

void closeClient(Server& s, std::uint32_t socket, std::string_view reason) {
  bool drain = false;
  if (const int k = s.tables.find(socket); k >= 3) {
    ConnectionEntry& e = s.tables.connection(k);
    purgeSequence(s.tables, sequenceOf(e.CON_SEQUENCE));
    destroyLinkKey(s, e);
    drain = s.tables.side(k).replied;
  }
  s.transport.record().NIO_SOCKET = socket;
  // A client that was just answered may still be reading: its answer is given time to arrive.
  if (drain)
    s.transport.end();
  else
    s.transport.close();
  if (s.console.detailed && !isBlank(reason))
    setPending(s, "Server shut client socket " + number9(socket) + std::string(reason.substr(0, 165)));
  releaseSocket(s, socket);
}

void closeOther(Server& s, std::uint32_t socket) {
  closePlain(s, socket);
  releaseSocket(s, socket);
}

}  // namespace qv::server
