// The farm's load figures of this server, kept up by every recount.
#include "server/farm_load.h"

#include "server/server_state.h"

namespace qv::server {

// Keeps this server's own entry in the member table current and decides when a change deserves a
// broadcast. farmRecounted does nothing unless the load is balanced; otherwise it refreshes the
// entry through ownLoad and compares the new free figure with the one its caller passes in.
bool farmOn(const Server& s) {
  return (s.config.CFG_FARM_MODE == '1' || s.config.CFG_FARM_MODE == '2') && s.farmState.own != 0;
}

bool balancing(const Server& s) { return farmOn(s) && s.config.CFG_FARM_STRATEGY == 'B'; }

int freeFigure(const CapacityBlock& c) {
  // Without a maximum the division below would be by zero.
  if (c.CAP_MAXIMUM <= 0) return 0;
  // Multiplied first to keep the whole per cent: 20 of 50 seats used give 3000 / 50 = 60.
  return (c.CAP_MAXIMUM - c.CAP_IN_USE) * 100 / c.CAP_MAXIMUM;
}

void ownLoad(Server& s) {
  // Member numbers start at 1, so own must not be 0 here; balancing ensures that for
  // farmRecounted.
  MemberState& own = s.farmState.members[s.farmState.own - 1];
  CapacityBlock& c = own.MEM_CAPACITY;
  c.CAP_MAXIMUM = s.install.maximumClients;
  c.CAP_CLIENTS = static_cast<std::int16_t>(s.clients);
  c.CAP_STATUS_LINKS = static_cast<std::int16_t>(s.statusLinks);
  c.CAP_IN_USE = static_cast<std::int16_t>(s.clients + s.statusLinks);
  c.CAP_JOBS = static_cast<std::int16_t>(s.tables.allocated() ? s.tables.jobCount() : 0);
  c.CAP_RESERVE = static_cast<std::int16_t>(s.farmState.reserveTenths / 10);
  c.CAP_FREE = freeFigure(c);
  own.MEM_DOWN = '\0';
}

int ownFreeFigure(const Server& s) {
  return s.farmState.own == 0 ? 0 : s.farmState.members[s.farmState.own - 1].MEM_CAPACITY.CAP_FREE;
}

void farmRecounted(Server& s, int freeBefore) {
  if (!balancing(s)) return;
  ownLoad(s);
  // With a maximum of 50, changes count from 48 seats in use.
  if (ownFreeFigure(s) != freeBefore && s.clients + s.statusLinks + 2 >= s.install.maximumClients)
    s.farmState.broadcast = true;
}

}  // namespace qv::server
