// This server's load as the farm sees it: whether it takes part in a farm and balances the load,
// its own capacity block and free figure, and the broadcast a change near the maximum asks for.
#pragma once

#include "server/farm_records.h"

namespace qv::server {

struct Server;

bool farmOn(const Server& s);
// The farm is on and balances its load over permanent links.
bool balancing(const Server& s);
// Free seats in percent of a capacity block's maximum.
int freeFigure(const CapacityBlock& c);
// The own member's capacity block from the recount's figures.
void ownLoad(Server& s);
int ownFreeFigure(const Server& s);
// After a recount: a change of the own load near the maximum asks for a broadcast.
void farmRecounted(Server& s, int freeBefore);

}  // namespace qv::server
